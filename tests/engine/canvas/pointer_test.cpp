/*
 * Checks which object a touch lands on and what that object then hears. A test builds a screen or
 * scene from JSON, acts through Press, MoveTo, Release, Drag or Tap, and reads the outcome from a
 * Probe, from NameAt or from the widget itself. Events pile up in the probe until Take empties it,
 * so an expectation covers what happened since the previous Take and the order of statements
 * matters.
 */
#include "canvas_fixture.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/pick_box.h"
#include "engine/canvas/picker.h"
#include "engine/canvas/pointer_router.h"
#include "engine/canvas/pressable.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

/// Writes down what it is told.
class Probe final : public Component, public PressListener, public HoverListener, public IInputSubscriber {
public:
    std::string Take() { return std::exchange(_heard, ""); }
    // Enters minus exits, so it returns to 0 once they balance.
    int Hovers = 0;

    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { ++Hovers; }
    void OnPointerExit(const PointerEvent&) override { --Hovers; }
    void OnInputStarted() override { _heard += "started "; }
    void OnInputFinished() override { _heard += "finished "; }

private:
    std::string _heard;
};

class Pointer : public CanvasFixture {
protected:
    // A miss gives a null reference, which must be tested before the name is read.
    static std::string NameAt(Vector2 point) {
        const Ref<SceneObject> hit = Picker::PickTopmost(point);
        return hit ? hit->Name() : "";
    }
};

TEST_F(Pointer, PressBubblesAndClicksOnlyWhenReleasedOverTheSameListener) {
    Show(
        R"("Button": {"extends": "Kit/Button", "children": {"Icon": {"components": {"UiRect": {"_size": [40, 40]}, "Image": {}}}}})");
    const auto probe = Require("Button").Add<Probe>();

    // The press lands on the 40 by 40 icon, which has no listener of its own, so it bubbles up to
    // the button.
    Press(Pixel(0, 0));
    EXPECT_EQ(probe->Hovers, 1);
    EXPECT_TRUE(PointerRouter::Current()->IsPointerOverObject(0));
    // This leaves the icon but not the button. The listener under the finger is still the same
    // one, so the release counts as a click.
    MoveTo(Pixel(150, 0));
    Release(Pixel(150, 0));
    EXPECT_EQ(probe->Take(), "down up click ");

    Drag(Pixel(0, 0), Pixel(0, 400));
    EXPECT_EQ(probe->Take(), "down up ");
    EXPECT_EQ(probe->Hovers, 0);
    EXPECT_FALSE(PointerRouter::Current()->IsPointerOverObject());

    Press(Pixel(0, 0));
    // A cancelled touch still ends the press with an up, but gives no click even though the finger
    // never left the button.
    Input::CancelTouches();
    Step(2);
    EXPECT_EQ(probe->Take(), "down up ");
}

TEST_F(Pointer, DisablingTheRouterReleasesPressesAndStopsInput) {
    Show(R"("Button": {"extends": "Kit/Button"})");
    const auto probe = Require("Button").Add<Probe>();
    const Ref<PointerRouter> router = PointerRouter::Current();
    Press(Pixel(0, 0));
    router->SetEnabled(false);
    // The up arrives inside SetEnabled, before another frame runs, so nobody is left believing
    // they are pressed.
    EXPECT_EQ(probe->Take(), "down up ");
    Release(Pixel(0, 0));
    Tap("Button");
    // Neither the late release nor a whole tap gets through, and nothing is saved up for when the
    // router comes back.
    EXPECT_EQ(probe->Take(), "");
    router->SetEnabled(true);
    Tap("Button");
    EXPECT_EQ(probe->Take(), "down up click ");
}

TEST_F(Pointer, GroupsDisableButtonsThatStillSwallowOrLetThePointerThrough) {
    Show(R"("Below": {"extends": "Kit/Veil"})");
    const auto top = Show(R"("Button": {"extends": "Kit/Button"})", 1);
    const auto below = Require("Below").Add<Probe>();
    int clicks = 0;
    // The callback is tied to the probe below, and the button's clicks are counted apart from the
    // probe's notes.
    At<Pressable>("Button").Clicked.Add({below.Get(), [&] { ++clicks; }});

    Tap("Button");
    top->Get<UiGroup>()->SetInteractable(false);
    // A button that is not interactable ignores the tap but still blocks it: the count stays at 1
    // and the veil below hears nothing.
    Tap("Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below->Take(), "");
    // Once the group no longer blocks the pointer, the same tap falls through to the canvas below.
    top->Get<UiGroup>()->SetBlocksPointer(false);
    Tap("Button");
    EXPECT_EQ(below->Take(), "down up click ");
}

TEST_F(Pointer, NestedCanvasLiftsAnObjectAboveAVeilForEyeAndFinger) {
    Show(R"("Target": {"components": {"UiRect": {"_size": [200, 200]}, "Image": {"_sprite": "Art/Ui/White"}}})");
    Show(R"("Veil": {"extends": "Kit/Veil"})", 5);
    EXPECT_EQ(NameAt(Pixel(0, 0)), "Veil");
    EXPECT_LT(Screenshot().At(270, 480).R, 128);

    // A canvas of its own with order 6 lifts the target over the veil's 5. It also gets its own
    // picker, so that touches follow what is drawn.
    const auto lift = Require("Target").Add<Canvas>();
    lift->SetOverrideSorting(true);
    lift->SetSortingOrder(6);
    Require("Target").Add<CanvasPicker>();
    EXPECT_EQ(NameAt(Pixel(0, 0)), "Target");
    // The target reaches 100 from its centre, so at 110 the veil is still on top.
    EXPECT_EQ(NameAt(Pixel(0, 110)), "Veil");
    EXPECT_EQ(Screenshot().At(270, 480).R, 255);

    lift->Destroy();
    // Destruction takes effect with the frame, after which the target sinks back under the veil.
    Step();
    EXPECT_EQ(NameAt(Pixel(0, 0)), "Veil");
}

TEST_F(Pointer, ListScrollsClipsAndCancelsTheClickAlsoWhilePaused) {
    // With time stopped, the glide and the spring back below can only work on unscaled time.
    Clock::SetTimeScale(0);
    Show(R"("List": {"extends": "Kit/ScrollList", "components": {"UiRect": {"_anchor": "Center", "_size": [600, 400]}},
        "children": {"Viewport": {"children": {"Content": {"children": {
            "First": {"extends": "Kit/Button", "components": {"UiRect": {"_size": [0, 380]}}},
            "Last": {"extends": "Kit/Button", "components": {"UiRect": {"_size": [0, 1000]}}}}}}}}})");
    auto& list = At<ScrollView>("List");
    const auto scrolled = [&] { return list.Content()->AnchoredPosition().y; };
    const auto probe = Require("First").Add<Probe>();
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    // The list is 400 high and ends at -200. The last button runs on past -300 but is clipped
    // there, so it must not be hit either.
    EXPECT_EQ(NameAt(Pixel(0, -300)), "");

    // Ten pixels are too few to count as a scroll, so the button keeps its click.
    Drag(Pixel(0, 0), Pixel(0, 10));
    EXPECT_EQ(probe->Take(), "down up click ");
    Press(Pixel(0, -100));
    // Moving up by 100 scrolls by the full 100, with nothing lost to the drag threshold. The
    // button gets its up at that moment without a click, and the 30 pixels sideways are ignored.
    MoveTo(Pixel(30, 0));
    EXPECT_EQ(probe->Take(), "down up ");
    EXPECT_NEAR(scrolled(), 100, 1);
    EXPECT_EQ(list.Content()->AnchoredPosition().x, 0);
    Release(Pixel(30, 0));
    Advance(0.2);
    EXPECT_GT(scrolled(), 150) << "a fling glides on";
    EXPECT_EQ(probe->Take(), "");

    // Normalized y runs from 1 at the top down to 0 at the end, which lies at 1000 here.
    list.SetNormalizedPosition(1, 0);
    EXPECT_NEAR(scrolled(), 1000, 0.01);
    Drag(Pixel(0, -100), Pixel(0, 100));
    // The drag may pull the content past its end; it springs back to 1000 once let go.
    EXPECT_GT(scrolled(), 1020);
    Advance(1.5);
    EXPECT_NEAR(scrolled(), 1000, 0.2);

    // Two notches scroll back by 240, which is 120 for each.
    Input::PostWheel(2);
    Step();
    EXPECT_NEAR(scrolled(), 760, 0.2);
}

TEST_F(Pointer, SliderShowsItsValueAndFollowsTheFingerOnlyWhenInteractable) {
    Show(
        R"("Bar": {"extends": "Kit/Bar", "components": {"UiRect": {"_size": [416, 52]}, "Image": {"_blocksPointer": true}}},
            "Volume": {"extends": "Kit/Bar", "components": {"UiRect": {"_position": [0, 200], "_size": [416, 52]},
                       "Image": {"_blocksPointer": true}, "Slider": {"_max": 10, "_interactable": true}}})");
    At<Slider>("Bar").SetValue(0.25f);
    Tap("Bar");
    // The fill can be 400 wide, the bar's 416 less 8 on either side, and a quarter of that is 100.
    // The tap in the middle would have made it 200 had the bar been interactable.
    EXPECT_EQ(Place("Bar/Fill"), "0 0 100 36");
    // The fill spans -200 to 200, so x = 100 is three quarters along, and 0.75 of the maximum 10
    // is 7.5.
    Tap(Pixel(100, 200));
    EXPECT_NEAR(At<Slider>("Volume").Value(), 7.5, 0.02);
    // The finger ends far outside the bar, yet the slider keeps following it and stops at the full
    // width.
    Drag(Pixel(0, 200), Pixel(500, 0));
    EXPECT_EQ(Place("Volume/Fill"), "0 0 400 36");
}

TEST_F(Pointer, JoystickSteersByOneFingerAndLetsGoWhenHidden) {
    const auto screen = Show(R"("Stick": {
        "components": {"UiRect": {"_anchor": "Fill"}, "Image": {},
                       "Joystick": {"_background": "@Stick/Base", "_handle": "@Stick/Base/Knob", "_deadZone": 0.1}},
        "children": {"Base": {"components": {"UiRect": {"_size": [200, 200]}}, "children": {"Knob": {"components": {"UiRect": {}}}}}}})");
    auto& stick = At<Joystick>("Stick");
    // Sits on the screen and not on the stick, so hiding the stick does not silence it.
    const auto probe = screen->Add<Probe>();
    stick.Subscribe(probe);

    // The base has a radius of 100, so 6 pixels give 0.06, which is inside the dead zone of 0.1.
    // Past the zone the value is not rescaled: 14 pixels give 0.14.
    Press(Pixel(6, 0));
    EXPECT_EQ(stick.Direction(), Vector2(0));
    MoveTo(Pixel(14, 0));
    EXPECT_NEAR(stick.Horizontal(), 0.14, 0.01) << "it waits for no drag threshold";
    // The second finger takes over. It is 500 away, so the direction is cut to length 1, (0.6,
    // -0.8), and later moves of the first finger change nothing.
    Press(Pixel(300, -400), 1);
    MoveTo(Pixel(-50, 0));
    Release(Pixel(-50, 0));
    EXPECT_NEAR(Length(stick.Direction() - Vector2(0.6f, -0.8f)), 0, 0.01);
    EXPECT_NEAR(Length(At<UiRect>("Knob").AnchoredPosition() - Vector2(60, -80)), 0, 1);
    EXPECT_EQ(probe->Take(), "started started ");

    // Hiding counts as letting go: the direction drops to zero and subscribers hear it at once,
    // without a release.
    Require("Stick").SetActive(false);
    EXPECT_EQ(stick.Direction(), Vector2(0));
    EXPECT_EQ(probe->Take(), "finished ");
}

TEST_F(Pointer, BoxesInTheSceneAreHitNearestFirstByLayerAndBelowTheCanvas) {
    // Looks down at the origin from about 14 units away and picks on the Map layer alone.
    const auto eye = Spawn(R"({"position": [0, 10, -10], "rotation": [45, 0, 0],
        "components": {"Camera": {"_orthographic": false, "_layers": ["Map"]}, "CameraPicker": {}}})")
                         ->Get<Camera>();
    Spawn(R"({"layer": "Map", "children": {
        "Marker": {"position": [2, 0, 0], "rotation": [0, 45, 0], "scale": 2, "components": {"PickBox": {}}},
        "Ground": {"layer": "MapDragPlane", "components": {"PickBox": {"_size": [100, 0, 100]}}}}})");
    const auto probe = Require("Marker").Add<Probe>();
    const Vector2 marker = eye->WorldToScreen({2, 0, 0});
    Tap(marker);
    EXPECT_EQ(probe->Take(), "down up click ");
    // Only the ground lies here, and its layer is not among the camera's, so nothing is picked.
    EXPECT_EQ(NameAt(eye->WorldToScreen({-2, 0, 0})), "");

    const Ray ray = eye->ScreenPointToRay(marker);
    // The marker's top is at y = 1 and the flat ground at y = 0, so the ray meets the marker
    // first.
    EXPECT_EQ(PickBox::Cast(ray, LayerMask::Everything()).value().Box->Node().Name(), "Marker");
    EXPECT_NEAR(Length(PickBox::Cast(ray, LayerMask::Named({"MapDragPlane"})).value().Point - Vector3(2, 0, 0)), 0,
                0.01);
    // Five units do not reach anything from a camera 14 away.
    EXPECT_FALSE(PickBox::Cast(ray, LayerMask::Everything(), 5));
    // Scale 2 gives the box a half width of 1. Turned by 45 degrees, its corners reach out to the
    // square root of 2.
    EXPECT_NEAR(At<PickBox>("Marker").WorldBounds().Extents.x, std::sqrt(2), 0.001);

    Show(R"("Veil": {"extends": "Kit/Veil"})");
    EXPECT_EQ(NameAt(marker), "Veil");
}

}  // namespace
}  // namespace engine
