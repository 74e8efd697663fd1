/*
 * Sets the screen's size, insets and orientation by hand and checks how the layout components
 * answer. The safe-area and scale tests walk tables of cases, while the others spawn a small tree
 * and look at the resulting rectangle or parent. Docked is a minimal orientation handler,
 * registered so that the spawned data can name it.
 */
#include "engine/core/register.h"
#include "engine/platform/screen.h"
#include "ui/layout/base_orientation_handler.h"
#include "ui/layout/safe_area.h"
#include "ui/layout/ui_scaler.h"
#include "ui_test.h"

namespace ui {
namespace {

using engine::Screen;
using engine::UiRect;

class ScreenFittingTest : public support::UiTest {
protected:
    ScreenFittingTest() { helpers::DeviceHelper::Initialize(); }
};

/// Moves its rectangle into the holder for the screen's shape.
class Docked final : public BaseOrientationHandler<Ref<SceneObject>> {
    // The new holder is switched on before the rectangle moves and the old one off only
    // afterwards, so the rectangle is not left under a holder that is being switched off.
    void HandleOrientation() override {
        Markup()->SetActive(true);
        SetParent(_rect, Markup());
        HiddenMarkup()->SetActive(false);
    }

    Ref<UiRect> _rect;
    ENGINE_FIELDS(Docked, BaseOrientationHandler<Ref<SceneObject>>, _rect)
};
ENGINE_REGISTER(BaseOrientationHandler<Ref<SceneObject>>)
ENGINE_REGISTER(Docked)

TEST_F(ScreenFittingTest, ASideThatIsSwitchedOffFollowsTheDeviceRound) {
    using enum engine::DeviceOrientation;
    using Anchors = engine::Vector4;
    // Open lists the anchors as min x, min y, max x, max y once the device's top is opened.
    // Upright that is max y = 1, upside down min y = 0, and in landscape one of the sides. Lying
    // face up at width 2000, SafeAreaRect still opens the top but SafeAreaCanvas the left.
    const struct {
        std::string_view Component;
        engine::DeviceOrientation Held;
        int Width;
        Anchors Open;
    } cases[]{{"SafeAreaRect", Portrait, 500, {0.1f, 0.1f, 0.9f, 1.f}},
              {"SafeAreaRect", PortraitUpsideDown, 500, {0.1f, 0.f, 0.9f, 0.9f}},
              {"SafeAreaRect", LandscapeLeft, 2000, {0.f, 0.1f, 0.9f, 0.9f}},
              {"SafeAreaCanvas", LandscapeRight, 2000, {0.1f, 0.1f, 1.f, 0.9f}},
              {"SafeAreaRect", FaceUp, 2000, {0.1f, 0.1f, 0.9f, 1.f}},
              {"SafeAreaCanvas", FaceUp, 2000, {0.f, 0.1f, 0.9f, 0.9f}},
              {"SafeAreaCanvas", FaceUp, 500, {0.1f, 0.1f, 0.9f, 1.f}}};
    for (const auto& c : cases) {
        // Each case starts from the same upright screen, so the new metrics reach a component that
        // is already live.
        SetScreenSize({540, 960});
        Step();
        const auto node = Spawn(
            fmt::format(R"({{"components": {{"UiRect": {{"_anchor": "Fill"}}, "{}": {{"_safeAreaTransform": "@"}}}}}})",
                        c.Component));
        const auto anchors = [&] {
            return Anchors(node->Get<UiRect>()->AnchorMin(), node->Get<UiRect>()->AnchorMax());
        };
        // A tenth of the width, as 100 is of the height: at width 500 the side inset is 50, so all
        // four anchors sit 0.1 from their edge.
        const float side = static_cast<float>(c.Width) / 10.f;
        Screen::SetMetrics({c.Width, 1000, 160.f, 60, side, 100.f, side, 100.f, c.Held});
        Step();
        EXPECT_EQ(anchors(), Anchors(0.1f, 0.1f, 0.9f, 0.9f));
        node->Get<SafeAreaFitter>()->SetUseSafeAreaOnTop(false);
        EXPECT_EQ(anchors(), c.Open) << "case " << &c - cases;
    }
}

TEST_F(ScreenFittingTest, TheScaleStepsOnCoarseScreensAndFitsTheLayout) {
    using enum UIScaleModes;
    // The first two rows share a shorter side of 720, yet 280 gives 0.5 where 400 gives 0.5625.
    // The fourth and fifth differ only in Unbounded, which lets the scale pass 1. The last two fit
    // the layout: 3000 / 1000 = 3 and 1280 / 2000 = 0.64.
    const struct {
        Screen::Metrics Metrics;
        UIScaleModes Mode;
        bool Unbounded;
        float Scale;
    } cases[]{{{720, 1280, 280}, ScaleAsUI, false, 0.5f},
              {{1280, 720, 400}, ScaleAsUI, false, 0.5625f},
              {{1080, 1920, 280}, None, false, 0.75f},
              {{2560, 3840, 280}, ScaleAsUI, false, 1.f},
              {{2560, 3840, 280}, ScaleAsUI, true, 2.f},
              {{1280, 3000, 400}, ScaleAsUIAndFitVerticalToScreen, true, 3.f},
              {{1280, 3000, 400}, ScaleAsUIAndFitToScreen, false, 0.64f}};
    for (const auto& c : cases) {
        Screen::SetMetrics(c.Metrics);
        EXPECT_FLOAT_EQ(UIScaler::UIScale(2000.f, 1000.f, c.Mode, c.Unbounded), c.Scale) << "case " << &c - cases;
    }
}

// The width is cut from 400 to its cap of 300. The height would be cut to 100, but the minimum of
// 200 is stronger.
TEST_F(ScreenFittingTest, ACapHoldsThePreferredSizeButNotTheMinimum) {
    const auto box = Spawn(R"({"components": {"UiRect": {}, "LayoutHint": {"_min": [50, 200], "_preferred": [400, 400]},
        "ExtendedContentSizeFitter": {"_horizontal": "Preferred", "_vertical": "Preferred", "_maxWidth": 300, "_maxHeight": 100}}})",
                           Spawn(R"({"extends": "Kit/Screen"})"));
    Step();
    EXPECT_EQ(box->Get<UiRect>()->Size(), Vector2(300.f, 200.f));
}

TEST_F(ScreenFittingTest, AHandlerSwitchesItsMarkupWithTheScreen) {
    Spawn(R"({"components": {"Docked": {"_vertical": "@Tall", "_horizontal": "@Wide", "_rect": "@Item"}}, "children":
        {"Tall": {}, "Wide": {"position": [7, 0]}, "Item": {"components": {"UiRect": {"_position": [3, 3]}}}}})");
    EXPECT_TRUE(Find("Tall/Item"));
    SetScreenSize({960, 540});
    Step();
    // The item takes its new holder's place at (7, 0), so its own offset of (3, 3) is dropped.
    // Tall is only switched off, which is enough for Find to miss it.
    EXPECT_EQ(Require("Wide/Item").Position2D(), Vector2(7.f, 0.f));
    EXPECT_FALSE(Find("Tall"));
}

}  // namespace
}  // namespace ui
