/*
 * Plays through the widgets as a user would: a test spawns a small screen from JSON, taps objects
 * by path or point, advances the clock and then looks at labels, materials, positions and
 * visibility. The waits are part of what is tested, since debounces, tweens and hide timers decide
 * which result is due at which moment. Objects that are switched off are not returned by Find,
 * which the tests use to tell whether an icon or label is showing.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/layout_hint.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/material.h"
#include "ui/effects/single_object_path_animator.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/sound_source.h"
#include "ui/widgets/auto_scroll_to_selected_button.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/tooltip_panel.h"
#include "ui/widgets/universal_button.h"
#include "ui_test.h"

namespace {

using engine::Unowned;
using namespace ui;

class WidgetsTest : public support::UiTest {
protected:
    Ref<SceneObject> Screen(std::string_view children) {
        // The doubled braces are literal ones, so `children` is a list of JSON members without
        // braces around it, such as "A": {...}, "B": {...}.
        const auto screen = Spawn(fmt::format(R"({{"extends": "Kit/Screen", "children": {{{}}}}})", children));
        Step();
        return screen;
    }
    static Ref<UniversalButton> Button(std::string_view path) { return Require(path).Get<UniversalButton>(); }
};

TEST_F(WidgetsTest, OneDebounceGuardsAllActionsAndADisabledButtonOnlyClicks) {
    Await(sound::SoundManager::Instance().Initialize());
    Screen(
        R"("A": {"extends": "Kit/Button"}, "B": {"extends": "Kit/Button", "components": {"UiRect": {"_anchor": "Top"}}})");
    // With game time stopped, the second tap on B can work only if the debounce runs on unscaled
    // time.
    Clock::SetTimeScale(0);
    std::string done;
    Button("A")->SetCallback(Unowned([&] { done += "a"; }));
    Button("B")->SetCallback(Unowned([&] { done += "b"; }));
    // Unlike the callback, this event is raised even while the debounce holds.
    Button("B")->OnClickEvent.Add(Unowned([&](UniversalButton&) { done += "!"; }));
    Tap("A");
    TapAndWait("B");
    TapAndWait("B");
    // A's callback gives "a" and starts the debounce that B shares, so B's first tap adds just
    // "!". After the wait B's second tap adds "b" and then "!", the callback coming before the
    // event.
    EXPECT_EQ(done, "a!b!");

    const auto grey = [] { return Button("A")->Image()->Material()->Properties.GetFloat("_EffectAmount"); };
    EXPECT_EQ(grey(), 0);
    Button("A")->SetEnabled(false);
    // Silences the earlier taps, so that a click heard below can come only from the disabled
    // button.
    sound::SoundManager::Instance().StopAllOfType(sound::SoundType::Sfx);
    Tap("A");
    EXPECT_EQ(done, "a!b!");
    EXPECT_EQ(grey(), 1);
    EXPECT_TRUE(sound::SoundManager::Instance().GetSource(sound::SoundId::Click)->IsPlaying());
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn) {
    // The anchor's name also serves as the object's key and in the path to its icon, which is the
    // part shown while the toggle is on.
    const auto toggle = [](std::string_view anchor, std::string_view group) {
        return fmt::format(R"("{0}": {{"extends": "Kit/IconButton", "components": {{"UiRect": {{"_anchor": "{0}"}},
            "UniversalButton": {{"_toggleOnState": "@{0}/Icon", "_groupName": "{1}"}}}}}})",
                           anchor, group);
    };
    Screen(toggle("Left", "sides") + "," + toggle("Right", "sides") + "," + toggle("Top", ""));
    const auto lit = [] {
        return std::array{bool(Find("Left/Icon")), bool(Find("Right/Icon")), bool(Find("Top/Icon"))};
    };
    // A toggle without a group starts on, while those in a group start off until one is tapped.
    EXPECT_EQ(lit(), (std::array{false, false, true}));
    Tap("Left");
    Tap("Right");
    Tap("Right");
    // Right puts out Left, and the second tap on Right does not put it out again, as the group
    // would be left with none on.
    EXPECT_EQ(lit(), (std::array{false, true, true}));
    // Outside a group a tap does switch a toggle off, and the group is left as it was.
    Tap("Top");
    EXPECT_EQ(lit(), (std::array{false, true, false}));
}

TEST_F(WidgetsTest, ALobbyTabRisesAndNamesItselfOnlyWhileSelected) {
    Screen(R"("Tab": {"extends": "Kit/Tab", "components": {"UniversalButton": null, "LobbyTabButton": {
        "_label": "@Tab/Label", "_icon": "@Tab/Icon", "_layoutElement": "@Tab", "_tabBackground": "@Tab",
        "_tabBackImages": ["Art/Ui/TabOff", "Art/Ui/TabOn"], "UpPositions": ["@Tab", "@Tab/High"]}},
        "children": {"High": {"components": {"UiRect": {"_anchor": "Top"}}}}})");
    Button("Tab")->SetSelectState(true);
    Advance(0.5);
    EXPECT_TRUE(Find("Tab/Label"));
    EXPECT_EQ(Require("Tab").Get<engine::LayoutHint>()->FlexibleWidth(), 1.5f);
    // High is the second of the UpPositions and is anchored to the top, so the icon must have
    // risen to it when the tween ends.
    EXPECT_NEAR(Require("Tab/Icon").Position().y, Require("Tab/High").Position().y, 0.01);

    Button("Tab")->SetSelectState(false);
    Advance(0.5);
    EXPECT_FALSE(Find("Tab/Label"));
    EXPECT_EQ(Require("Tab/Icon").LocalScale(), Vector3(1));
}

TEST_F(WidgetsTest, AProgressBarRoundsHalvesToEvenAndEasesWhenAsked) {
    Screen(
        R"("Bar": {"extends": "Kit/Bar", "components": {"ProgressBarSliced": {"_progressFill": "@Bar", "_progressText": "@Bar/Label"}}})");
    const auto bar = Require("Bar").Get<ProgressBarSliced>();
    bar->SetProgress(0.625f);
    // 0.625 has an exact binary form, so 62.5 is a true tie: it goes to the even 62, where
    // rounding half up would give 63.
    EXPECT_EQ(TextAt("Bar/Label"), "62%");
    // The bar is emptied before easing is turned on, so that the ease starts from 0.
    bar->SetProgress(0);
    bar->Initialize(true);
    bar->SetProgress(1);
    Step();
    // One frame takes the bar only to 17%, and LerpComplete stays false until it has arrived.
    EXPECT_EQ(TextAt("Bar/Label"), "17%");
    EXPECT_FALSE(bar->LerpComplete());
    Advance(0.3);
    EXPECT_TRUE(bar->LerpComplete());
}

TEST_F(WidgetsTest, ATooltipHidesAtATapOrByItselfAndStartsAfreshWhenInitialised) {
    const auto tooltip =
        Screen(R"("Tip": {"extends": "Kit/Tooltip", "components": {"TooltipPanel": {"_hideDelay": 1}}})")
            ->Find("Tip")
            ->Get<TooltipPanel>();
    tooltip->Initialize();
    tooltip->ShowTooltip();
    // A tap at the very moment of showing must not hide the tooltip; the last part of the test
    // shows that one 0.4 seconds later does.
    Tap(Vector2(5, 5));
    Advance(1);
    EXPECT_TRUE(tooltip->IsShown());

    // Initialised again while the first showing's timer is still pending. If that timer survived,
    // it would hide the second showing too early.
    tooltip->Initialize();
    tooltip->ShowTooltip();
    Advance(1);
    EXPECT_TRUE(tooltip->IsShown()) << "the first showing's timer must be gone";
    EXPECT_EQ(tooltip->Node().Get<engine::UiGroup>()->Alpha(), 1);
    // Now 1.6 seconds have passed without a tap, enough for the delay of 1 and the tweens around
    // it.
    Advance(0.6);
    EXPECT_FALSE(tooltip->IsShown());

    tooltip->ShowTooltip();
    Advance(0.4);
    Tap(Vector2(5, 5));
    // Only 0.6 seconds after showing, the delay cannot have run out, so it was the tap that hid
    // the tooltip.
    Advance(0.2);
    EXPECT_FALSE(tooltip->IsShown());
}

TEST_F(WidgetsTest, AListCentresItsSelectedButtonAndStopsScrollingOnceItFits) {
    std::string rows;
    for (int row = 0; row < 12; ++row) {
        // Row 7 alone starts selected, far enough down that the list has to scroll to it.
        rows += fmt::format(
            R"({}"Row{}": {{"extends": "Kit/Button", "components": {{"UniversalButton": {{"_selected": {}}}}}}})",
            row ? "," : "", row, row == 7);
    }
    Screen(R"("List": {"extends": "Kit/ScrollList", "components": {
        "UiRect": {"_anchor": "Center", "_size": [600, 600]},
        "AutoScrollToSelectedButton": {"_focusType": "CENTER", "_scrollSpeed": 3000},
        "DisableScrollWhenFits": {"_containerRect": "@List", "_contentRect": "@List/Viewport/Content"}},
        "children": {"Viewport": {"children": {"Content": {"children": {)" +
           rows + "}}}}}}");
    Require("List").Get<AutoScrollToSelectedButton>()->Initialize();
    Advance(0.6);
    EXPECT_NEAR(ScreenPointOf(Require("Row7")).y, 480, 1);
    TapAndWait("Row8");
    // The same height as for Row7: the newly selected row has moved to where the old one was.
    EXPECT_NEAR(ScreenPointOf(Require("Row8")).y, 480, 1);

    const auto scroll = Require("List").Get<engine::ScrollView>();
    EXPECT_TRUE(scroll->Vertical());
    // Rows 0 and 1 remain, and they fit into the list's height of 600.
    for (int row = 2; row < 12; ++row) Require(fmt::format("Row{}", row)).SetActive(false);
    Step(2);
    EXPECT_FALSE(scroll->Vertical());
}

TEST_F(WidgetsTest, APathAnimatorArcsToTheLeftOfItsWay) {
    const auto root =
        Spawn(R"({"children": {"From": {}, "To": {"position": [10, 0]}, "Mover": {"components": {"UiGroup": {},
        "SingleObjectPathAnimator": {"_startPos": "@From", "_endPos": "@To", "_canvasGroup": "@Mover", "_duration": 1,
        "_delay": 0, "_ease": [[0, 0], [1, 1]], "_scaleCurve": 2, "_alpha": [[0, 1], [1, 0]]}}}}})");
    const auto mover = root->Find("Mover");
    mover->Get<SingleObjectPathAnimator>()->Play();
    Advance(0.5);
    // Half way through a linear ease the mover is at the top of its arc. It travels towards +x, so
    // its left is +y, and the height matches the _scaleCurve of 2.
    EXPECT_NEAR(mover->Position().y, 2, 0.1);
    EXPECT_NEAR(mover->Get<engine::UiGroup>()->Alpha(), 0.5, 0.05);
    Advance(0.6);
    EXPECT_NEAR(mover->Position().x, 10, 0.01);
}

}  // namespace
