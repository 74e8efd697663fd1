/*
 * Drives the UI manager through opening, sharing, hiding, closing and failing screens, mostly with
 * NoteUI, a small popup defined here. The fixture records the manager's events in the order they
 * arrive, and tests compare that list with the expected one after each stage. Further cases cover
 * the message box, the input blockers, the curtain and the consent window, where a tap that does
 * or does not get through is the evidence. A test that opens a note has to provide its asset
 * first.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/picker.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/url_opener.h"
#include "frame/services/blocker_ui_helper.h"
#include "support/game_test.h"
#include "ui/blocking/blocker_ui.h"
#include "ui/blocking/event_system_controller.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/blocking/ui_extensions.h"
#include "ui/windows/common_message_ui.h"
#include "ui/windows/curtain_ui.h"
#include "ui/windows/gdpr_ui.h"
#include "ui_test.h"

namespace {

using engine::Platform;
using engine::Unowned;
using helpers::BlockerUIHelper;
using localization::LocaleData;
using localization::TextId;
using Names = std::vector<std::string>;
using namespace ui;

// The number tells which request's model the screen ended up with.
struct NoteModel final : UIModel {
    explicit NoteModel(int number) : Number(number) {}
    int Number;
};

class NoteUI final : public UIPopupBase {
public:
    // Gives 0 when the screen holds no NoteModel, as after a request made without one.
    int Number() const { return ModelAs<NoteModel>() ? Model<NoteModel>().Number : 0; }
    int Initialisations = 0;

private:
    Task<> InitializeInternal() override {
        // The screen must be findable while it is still initialising: a GetUi that waited for this
        // coroutine to end would never return.
        EXPECT_EQ((co_await GameSession::UiManager().GetUi<NoteUI>()).Get(), this);
        ++Initialisations;
        // Initialisation lasts as long as the tween, and so does the wait of whoever opened the
        // note. The close button gets its callback only afterwards.
        co_await TweenInAsync();
        _closeBtn->SetCallback({this, &NoteUI::TweenOutAndClose});
    }

    ENGINE_FIELDS(NoteUI, UIPopupBase)
};
ENGINE_REGISTER(NoteUI)

class ScreensTest : public support::UiTest {
protected:
    ScreensTest() {
        Record<events::UIStartedCreating>("started");
        Record<events::UICreatedEvent>("created");
        Record<events::UIShowEvent>("show");
        Record<events::UIOverlayHideEvent>("overlay hide");
        Record<events::UIClosingEvent>("closing");
        Record<events::UIHideEvent>("hide");
        Record<events::UIClosedEvent>("closed");
        Record<events::UIOverlayShowEvent>("overlay show");
    }

    // Uses one tween for both ways, since {0} appears twice; the doubled braces come out as single
    // ones. Tests that need different settings patch this asset afterwards.
    static void ProvideNote(std::string_view tween) {
        engine::Assets::Provide(
            "NoteUI",
            fmt::format(
                R"({{"extends": "Kit/Popup", "components": {{"NoteUI": {{"_tweenFrom": "{0}", "_tweenTo": "{0}"}}}}}})",
                tween));
    }
    static bool IsBlocked() { return GameSession::GetManager<InternalInputBlockerManager>().IsBlocking(); }
    // Leaves an empty list behind, so each check sees only the events since the last one.
    Names TakeEvents() { return std::exchange(_events, {}); }

private:
    template <class Event>
    void Record(const char* name) {
        // The name is kept as a bare pointer, which is fine for the string literals passed in the
        // constructor.
        _listeners.push_back(
            events::GlobalEventManager::Listen<Event>([this, name](const Event&) { _events.emplace_back(name); }));
    }

    Names _events;
    // Declared after _events so that the guards are destroyed before the list their listeners
    // write to.
    std::vector<Guard> _listeners;
};

class PopupTweenTest : public ScreensTest, public testing::WithParamInterface<const char*> {};

// Every tween has to finish at time scale 0. The request blocks input and counts as shown at once,
// before anything has been awaited.
TEST_P(PopupTweenTest, OpensAndClosesByATapWhileTheGameIsPaused) {
    ProvideNote(GetParam());
    Clock::SetTimeScale(0);
    const auto opening = Ui().GetOrCreateUiAsync<NoteUI>();
    EXPECT_TRUE(IsBlocked());
    EXPECT_TRUE(Ui().IsUiShown<NoteUI>());
    const auto note = Await(opening);
    // A show is announced slightly later than it is made, so two frames pass before the events are
    // read.
    Step(2);
    EXPECT_EQ(TakeEvents(), (Names{"started", "created", "show", "overlay hide"}));
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(note->Ready());
    // Whichever tween ran, the panel must come to rest in the middle at full size.
    EXPECT_EQ(note->Popup()->AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(note->Popup()->Node().LocalScale(), Vector3(1));
    EXPECT_EQ(Platform::Preferences().GetText("env_current_ui"), "NoteUI");

    TapAndWait("NoteUI/Close");
    EXPECT_EQ(TakeEvents(), (Names{"closing", "hide", "closed", "overlay show"}));
    // The reference turns empty once the popup is destroyed. The preferences then name no current
    // screen, the note as the previous one, and the button by its node name rather than its path.
    EXPECT_FALSE(note);
    EXPECT_FALSE(Ui().IsUiShown<NoteUI>());
    EXPECT_EQ(Platform::Preferences().GetText("env_current_ui"), "");
    EXPECT_EQ(Platform::Preferences().GetText("env_prev_ui"), "NoteUI");
    EXPECT_EQ(Platform::Preferences().GetText("env_last_button"), "Close");
}

// The note has no state graph, so its custom animation must complete by itself.
INSTANTIATE_TEST_SUITE_P(Tweeners, PopupTweenTest,
                         testing::Values("Left", "Up", "Scale", "Fade", "None", "CustomAnimation"));

// The clip lasts 0.5 s, so the opening is pending at 0.4 s and done within the next 0.3 s. Only
// tween_in exists: closing reports the missing tween_out once and still goes through.
TEST_F(ScreensTest, AnAnimatedPopupTakesInputWhenItsClipEndsAndSurvivesAMissingOne) {
    ProvideNote("CustomAnimation");
    engine::Assets::Patch("NoteUI", R"({"components": {"StateGraph": {"_animations": {"$type": "AnimationSet",
        "clips": {"tween_in": {"length": 0.5, "keys": {"Panel:scale": [0, 1]}}}}}}})");
    const auto opening = Ui().GetOrCreateUiAsync<NoteUI>();
    Advance(0.4);
    EXPECT_FALSE(opening.IsDone());
    Await(opening, 0.3);
    TapAndWait("NoteUI/Close");
    EXPECT_EQ(TakeErrors("No animation tween_out"), 1);
    EXPECT_FALSE(Ui().IsUiShown<NoteUI>());
}

TEST_F(ScreensTest, ASlideComesFromAndGoesToOneScreenAway) {
    ProvideNote("Left");
    engine::Assets::Patch("NoteUI", R"({"components": {"NoteUI": {"_tweenTo": "Right", "_tweenDuration": 10}}})");
    // The screen is 540 wide and its middle lies at 270, so the slide starts at 270 - 540 = -270
    // and leaves towards 270 + 540 = 810.
    const auto panelX = [] { return ScreenPointOf(Require("NoteUI/Panel")).x; };
    const auto opening = Ui().GetOrCreateUiAsync<NoteUI>();
    // Stops at the first frame that has the note, while the 10 s slide has hardly moved; the
    // tolerance of 2 allows for that little.
    ASSERT_TRUE(RunUntil([] { return bool(Find("NoteUI")); }));
    EXPECT_NEAR(panelX(), 270 - 540, 2);
    const auto note = Await(opening, 11);
    EXPECT_NEAR(panelX(), 270, 1);
    note->TweenOut({});
    // The long duration holds for the way in only: 0.3 s is enough for the way out.
    Advance(0.3);
    EXPECT_NEAR(panelX(), 270 + 540, 1);
}

// Both requests are made before the first is done, so they share one note, and the later model
// wins.
TEST_F(ScreensTest, RequestsShareOneScreenWhichIsInitialisedOnce) {
    ProvideNote("Left");
    const auto first = Ui().GetOrCreateUiAsync<NoteUI>(NoteModel(1));
    const auto second = Ui().GetOrCreateUiAsync<NoteUI>(NoteModel(2));
    const auto note = Await(first);
    EXPECT_EQ(Await(second), note);
    EXPECT_EQ(note->Number(), 2);

    TakeEvents();
    note->Hide();
    // A hidden screen still counts as shown here, because it exists. The next request shows the
    // same note again without a second initialisation, and lacking a model it brings the number
    // back to 0.
    EXPECT_TRUE(Ui().IsUiShown<NoteUI>());
    EXPECT_EQ(Await(Ui().GetOrCreateUiAsync<NoteUI>()), note);
    Step(2);
    EXPECT_TRUE(note->IsShown());
    EXPECT_EQ(note->Number(), 0);
    EXPECT_EQ(note->Initialisations, 1);
    EXPECT_EQ(TakeEvents(), (Names{"hide", "show"}));
}

TEST_F(ScreensTest, HidingAndClosingAnnounceThemselvesInOrder) {
    ProvideNote("None");
    const auto note = Await(Ui().GetOrCreateUiAsync<NoteUI>());
    Step(2);
    TakeEvents();
    for (int round = 0; round < 2; ++round) {
        note->Hide();
        Step();
        note->Show();
        Step(2);
    }
    note->Hide();
    note->Show();  // hidden again before its show is announced
    note->Hide();
    Step(2);
    // Two rounds give "hide", "show" each. The last show is cancelled by the hide that follows it
    // in the same frame, so only the two hides are announced.
    EXPECT_EQ(TakeEvents(), (Names{"hide", "show", "hide", "show", "hide", "hide"}));

    // With nothing to animate, the closing is over when the call returns, and its events can be
    // read without a step. This path leaves the preferences as they were.
    note->TweenOutAndClose();
    EXPECT_EQ(TakeEvents(), (Names{"closing", "hide", "closed", "overlay show"}));
    EXPECT_FALSE(Ui().IsUiShown<NoteUI>());
    EXPECT_EQ(Platform::Preferences().GetText("env_current_ui"), "NoteUI") << "a hidden popup closes without a tween";
    EXPECT_EQ(Platform::Preferences().GetText("env_prev_ui"), "");
}

// A lookup by base class finds the note, the older of the two popups. Closing the newer one
// empties the current screen's name although the note is still open.
TEST_F(ScreensTest, ScreensAreFoundOldestFirstAndDisposedNewestFirst) {
    ProvideNote("Left");
    Names closed;
    const Guard listening = events::GlobalEventManager::Listen<events::UIClosedEvent>(
        [&](const events::UIClosedEvent& event) { closed.push_back(event.Ui->Node().Name()); });
    const auto message = [] { return CommonMessageUIModel(TextId::Attention, LocaleData(TextId::CheckInternet), {}); };
    const auto note = Await(Ui().GetOrCreateUiAsync<NoteUI>());
    const auto box = Await(Ui().GetOrCreateUiAsync<CommonMessageUI>(message()));
    EXPECT_EQ(Platform::Preferences().GetText("env_current_ui"), "CommonMessageUI");
    EXPECT_EQ(Await(Ui().GetUi<UIPopupBase>()).Get(), note.Get());

    Await(box->TweenOutAndCloseAsync(), 1);
    EXPECT_EQ(Platform::Preferences().GetText("env_current_ui"), "");
    EXPECT_EQ(Platform::Preferences().GetText("env_prev_ui"), "CommonMessageUI");

    Await(Ui().GetOrCreateUiAsync<CommonMessageUI>(message()));
    Await(Ui().GetOrCreateUiAsync<BlockerUI>());
    // Drops the box that was closed above, so the list holds only what Dispose closes.
    closed.clear();
    Ui().Dispose();
    EXPECT_EQ(closed, (Names{"BlockerUI", "CommonMessageUI", "NoteUI"}));
    EXPECT_FALSE(Ui().IsUiShown<UiBase>());
}

// Fails twice: first for want of an asset, then with an asset that lacks the NoteUI component. The
// second time another caller is already waiting, and it must get an empty result instead of
// waiting for ever.
TEST_F(ScreensTest, AFailedLoadLeavesNothingBehind) {
    EXPECT_THROW(Await(Ui().GetOrCreateUiAsync<NoteUI>()), engine::DataError);
    engine::Assets::Provide("NoteUI", R"({"extends": "Kit/Popup"})");
    const auto first = Ui().GetOrCreateUiAsync<NoteUI>();
    const auto waiting = Ui().GetUi<NoteUI>();
    EXPECT_ANY_THROW(Await(first));
    EXPECT_EQ(TakeErrors(" Can't get component: "), 1);
    EXPECT_FALSE(Await(waiting));
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(Ui().IsUiShown<NoteUI>());
    EXPECT_FALSE(Find("NoteUI"));
}

TEST_F(ScreensTest, APopupClosedAsItTweensInReleasesItsOpener) {
    ProvideNote("Scale");
    const auto opening = Ui().GetOrCreateUiAsync<NoteUI>();
    // GetUi returns while the note is still tweening in, so this closes it midway. The opener is
    // then released with Cancelled.
    Await(Ui().GetUi<NoteUI>())->CloseUI();
    EXPECT_THROW(Await(opening, 1), engine::Cancelled);
}

TEST_F(ScreensTest, TheMessageBoxShowsOnlyWhatItsModelAsksFor) {
    int presses = 0;
    const auto count = Unowned([&](CommonMessageUI&) { ++presses; });
    const auto box = Await(Ui().GetOrCreateUiAsync<CommonMessageUI>(CommonMessageUIModel(
        TextId::Attention, LocaleData(TextId::CheckInternet), {{ButtonColorId::Red, {TextId::Cancel, count}}})));
    EXPECT_FALSE(Find("CommonMessageUI/Close"));
    EXPECT_FALSE(Find("CommonMessageUI/Green"));
    EXPECT_EQ(TextAt("CommonMessageUI/Red/Label"), "Cancel");
    // Beside the box. This model gives no callback for such a tap, so the box must stay for the
    // taps on Red.
    Tap(Vector2(20, 20));
    Advance(0.2);
    TapAndWait("CommonMessageUI/Red");
    TapAndWait("CommonMessageUI/Red");
    // Two presses on the same box: a button runs its callback but does not close the box by
    // itself.
    EXPECT_EQ(presses, 2);

    box->CloseUI();
    // Without buttons but with the last callback, the same tap beside the box closes it.
    Await(Ui().GetOrCreateUiAsync<CommonMessageUI>(CommonMessageUIModel(
        TextId::Attention, LocaleData(TextId::CheckInternet), {}, [](CommonMessageUI& ui) { ui.CloseUI(); })));
    Tap(Vector2(20, 20));
    EXPECT_FALSE(Ui().IsUiShown<CommonMessageUI>());
}

TEST_F(ScreensTest, BlockersAndTheCurtainKeepTapsFromTheScreensBelow) {
    ProvideNote("None");
    const auto note = Await(Ui().GetOrCreateUiAsync<NoteUI>());
    {
        // Blocks input until the end of the braces. Here and below, a note that outlives a tap on
        // its Close proves that the tap was stopped.
        const Guard block = InternalInputBlockerManager::Block();
        Step();
        TapAndWait("NoteUI/Close");
        ASSERT_TRUE(note);
    }

    // Were the count to drop to -1, the increase after it would only bring it back to 0 and the
    // tap would get through.
    EventSystemController::DecreaseBlockerCount();  // cannot be saved up
    EventSystemController::IncreaseBlockerCount();
    TapAndWait("NoteUI/Close");
    ASSERT_TRUE(note);
    EventSystemController::ResetBlockers();

    Clock::SetTimeScale(0);
    // The curtain stops taps even at alpha 0, before any fade, and its fades run although the game
    // is paused. Only hiding it lets the tap reach the note.
    const auto curtain = Await(Ui().GetOrCreateUiAsync<CurtainUI>());
    const auto group = curtain->Node().Get<engine::UiGroup>();
    EXPECT_EQ(group->Alpha(), 0);
    TapAndWait("NoteUI/Close");
    ASSERT_TRUE(note);
    Await(curtain->FadeIn(), 0.6);
    EXPECT_EQ(group->Alpha(), 1);
    Await(curtain->FadeOut(), 0.5);
    EXPECT_EQ(group->Alpha(), 0);

    curtain->Hide();
    TapAndWait("NoteUI/Close");
    EXPECT_FALSE(note);
}

TEST_F(ScreensTest, TheControllerResetsItsCountAndLiftsNest) {
    // 3 - 1 leaves 2, so input stays off until the reset clears the rest at once.
    EventSystemController::IncreaseBlockerCount(3, "three");
    EventSystemController::DecreaseBlockerCount();
    EXPECT_FALSE(EventSystemController::IsActiveAndEnabled());
    EventSystemController::ResetBlockers();
    EXPECT_TRUE(EventSystemController::IsActiveAndEnabled());
    EXPECT_EQ(EventSystemController::Instance()->BlokerCount, 0);

    UIExtensions::AddCanvasOverride(nullptr);
    // A bare node is lifted to 1001 and then to 1002; a node with its own canvas at 5 goes to 6.
    struct Case {
        const char* Json;
        std::vector<int> Orders;  // after each lift
    };
    for (const auto& [json, orders] : {Case{R"({"components": {"UiRect": {}}})", {1001, 1002}},
                                       Case{R"({"components": {"Canvas": {"_sortingOrder": 5}}})", {6}}}) {
        const auto node = Spawn(json, &Ui().CommonCanvas->Node());
        for (const int order : orders) {
            UIExtensions::AddCanvasOverride(node);
            EXPECT_EQ(node->Get<engine::Canvas>()->SortingOrder(), order) << json;
        }
        // Undoes all lifts but one, which must give back the first order. The last removal then
        // takes the canvas and its picker away in both cases, seen after a step.
        for (std::size_t lifts = orders.size(); lifts > 1; --lifts) UIExtensions::RemoveCanvasOverride(node);
        EXPECT_EQ(node->Get<engine::Canvas>()->SortingOrder(), orders.front()) << json;
        UIExtensions::RemoveCanvasOverride(node);
        Step();
        EXPECT_FALSE(node->Get<engine::Canvas>()) << json;
        EXPECT_FALSE(node->Get<engine::CanvasPicker>()) << json;
    }
}

// Two requests need two hides. The first one's label and tap callback stay in force, so the later
// request neither replaces the text nor adds a spinner.
TEST_F(ScreensTest, TheBlockingScreenCountsItsRequestsAndTimesOut) {
    int taps = 0;
    BlockerUIHelper::Show("First", false, true, Unowned([&] { ++taps; }));
    BlockerUIHelper::ShowTextOrSpinner("Second");
    Advance(0.2);
    EXPECT_EQ(TextAt("BlockerUI/Label"), "First");
    EXPECT_FALSE(Find("BlockerUI/Spinner"));
    Tap(Vector2(20, 20));
    EXPECT_EQ(taps, 1);
    BlockerUIHelper::Hide();
    EXPECT_TRUE(Ui().IsUiShown<BlockerUI>());
    BlockerUIHelper::Hide();
    EXPECT_FALSE(Ui().IsUiShown<BlockerUI>());

    Clock::SetTimeScale(50);
    BlockerUIHelper::ShowSpinner();
    // Hiding before the screen has opened must also count, or the late arrival would stay up.
    BlockerUIHelper::Hide();  // before it has opened
    Advance(0.4);
    EXPECT_FALSE(Ui().IsUiShown<BlockerUI>());

    BlockerUIHelper::ShowSpinner();
    // At scale 50 this is 27.5 s of game time, and the next 0.1 s brings it to 32.5 s; the timeout
    // falls in between.
    Advance(0.55);
    EXPECT_TRUE(Find("BlockerUI/Spinner"));
    Advance(0.1);
    EXPECT_FALSE(Ui().IsUiShown<BlockerUI>());
}

TEST_F(ScreensTest, ConsentOpensItsPagesAndReportsOnlyAfterItHasLeft) {
    bool accepted = false;
    const auto consent = Await(Ui().GetOrCreateUiAsync<GDPRUI>(GDPRModelUI(Unowned([&] { accepted = true; }))));
    SwitchTo(localization::Language::RU);  // its built-in texts are no concern of the tables
    TapAndWait("GDPRUI/Policy");
    TapAndWait("GDPRUI/Terms");
    const Names& opened = Platform::Browser().Opened();
    // Asserted, not merely expected, because the lines below index into the list.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].ends_with("/privacy/index.html"));
    EXPECT_TRUE(opened[1].ends_with("/terms-of-service/index.html"));

    Tap("GDPRUI/Ok");
    // The tap alone does not report consent; the callback comes once the window has closed.
    EXPECT_FALSE(accepted);
    Advance(0.3);
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(consent);
}

using FirstStartTest = support::GameTest;

TEST_F(FirstStartTest, AsksForConsentOverTheLoadingScreenOnlyOnce) {
    Launch();
    EXPECT_TRUE(Find("GameLoadingFake"));
    Advance(1);
    EXPECT_FALSE(Find("GameLoadingFake"));
    ASSERT_TRUE(Find("GameLoadingUI"));
    Tap("GDPRUI/Ok");
    ASSERT_TRUE(RunUntil([] { return !Find("GameLoadingUI"); }));

    // Consent given in the first run has to survive the restart.
    Restart();
    Launch();
    ASSERT_TRUE(RunUntil([] { return bool(Find("GameLoadingUI")); }));
    // Waits for either outcome, so that the check below covers the whole loading and not a single
    // moment of it.
    EXPECT_TRUE(RunUntil([] { return Find("GDPRUI") || !Find("GameLoadingUI"); }));
    EXPECT_FALSE(Find("GDPRUI"));
}

}  // namespace
