/*
 * Renders canvases and judges the pixels of a screenshot. The tests build a screen from JSON, let
 * frames or presses act on it, and then either sample points with Lit or count pixels of a colour
 * with Count. Lit takes canvas points measured from the middle and a fresh screenshot on each
 * call, whereas Count takes screen points and a given picture, so an older picture can be compared
 * with a newer one.
 */
#include <cstdlib>

#include "canvas_fixture.h"
#include "engine/assets/assets.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pressable.h"
#include "engine/core/build_info.h"

namespace engine {
namespace {

class CanvasDrawing : public CanvasFixture {
protected:
    /// Which of the points are bright, as a row of '#' and '.'.
    std::string Lit(std::initializer_list<Vector2> points) {
        const Picture picture = Screenshot();
        std::string row;
        for (const Vector2& point : points) {
            // The screen is half the canvas size, so canvas point (100, 100) becomes pixel (320,
            // 530).
            const Vector2Int pixel(Pixel(point.x, point.y));
            // Red alone decides, which suits the white shapes on dark ground used here.
            row += picture.At(pixel.x, pixel.y).R > 128 ? '#' : '.';
        }
        return row;
    }

    /// How many pixels near a screen point have about that colour.
    static int Count(const Picture& picture, Vector2Int around, Vector2Int reach, std::string_view color) {
        const PackedColor wanted = Pack(Color::Parse(color).value());
        int count = 0;
        // The box runs from minus reach up to but not including plus reach, so a reach of {50, 50}
        // covers 100 by 100 pixels.
        for (int y = around.y - reach.y; y < around.y + reach.y; ++y) {
            for (int x = around.x - reach.x; x < around.x + reach.x; ++x) {
                const PackedColor pixel = picture.At(x, y);
                // The three channel differences are summed and must stay below 24, which leaves
                // room for slight blending at edges.
                count +=
                    std::abs(pixel.R - wanted.R) + std::abs(pixel.G - wanted.G) + std::abs(pixel.B - wanted.B) < 24;
            }
        }
        return count;
    }
};

TEST_F(CanvasDrawing, FillsRevealTheRightPart) {
    // Round fills start at the top. The sampled points lie at 45, 135, 225 and 315 degrees
    // clockwise, so 0.15 of a turn, 54 degrees, reaches the first, and 0.7, 252 degrees, reaches
    // three. Counterclockwise 0.4 is 144 degrees and reaches the two on the left.
    const struct {
        const char* Fill;
        float Amount;
        const char* Corners;  // clockwise from the top right
    } cases[] = {{"FromLeft", 0.5f, "..##"},  {"FromRight", 0.5f, "##.."},       {"FromBottom", 0.5f, ".##."},
                 {"FromTop", 0.5f, "#..#"},   {"Clockwise", 0.f, "...."},        {"Clockwise", 0.15f, "#..."},
                 {"Clockwise", 0.7f, "###."}, {"CounterClockwise", 0.4f, "..##"}};
    for (const auto& c : cases) {
        const auto screen = Show(fmt::format(R"("Pie": {{"components": {{"UiRect": {{"_size": [400, 400]}},
            "Image": {{"_sprite": "Art/Ui/White", "_fill": "{}", "_fillAmount": {}}}}}}})",
                                             c.Fill, c.Amount));
        EXPECT_EQ(Lit({{100, 100}, {100, -100}, {-100, -100}, {-100, 100}}), c.Corners) << c.Fill << " " << c.Amount;
        // Removed before the next case, or its fill would show through the gaps of the following
        // one.
        screen->Destroy();
    }
}

TEST_F(CanvasDrawing, MasksIntersectGroupsMultiplyAndAspectIsKept) {
    Show(
        R"("Wide": {"components": {"UiRect": {"_size": [600, 100]}, "ClipMask": {}, "UiGroup": {"_alpha": 0.8}}, "children": {
                "Tall": {"components": {"UiRect": {"_size": [100, 600]}, "ClipMask": {}, "UiGroup": {"_alpha": 0.75}}, "children": {
                    "Sheet": {"components": {"UiRect": {"_size": [900, 900]}, "Image": {"_sprite": "Art/Ui/White"}}}}}}},
            "Square": {"components": {"UiRect": {"_position": [0, 600], "_size": [600, 100]},
                                      "Image": {"_sprite": "Art/Ui/White", "_keepAspect": true}}})");
    // Wide lets through 50 units above and below the middle and Tall 50 to either side, so (60, 0)
    // and (0, 60) are each cut by one mask. The square sprite shrinks to 100 by 100 within its 600
    // by 100 rectangle, which leaves x = 60 dark.
    EXPECT_EQ(Lit({{40, 40}, {60, 0}, {0, 60}, {40, 600}, {60, 600}}), "#..#.");
    // The nested groups multiply to 0.8 * 0.75 = 0.6, or 153 of 255 for white over black.
    EXPECT_NEAR(Screenshot().At(270, 480).R, 0.6 * 255, 2);
}

TEST_F(CanvasDrawing, HeldButtonSwapsItsSpriteOrTriggersItsAnimation) {
    // Both start dark: Swap has no sprite until it is pressed, and Animated is tinted black until
    // its Pressed clip sets white. The Highlighted clip has no keys, so leaving Pressed must bring
    // the black back.
    Show(R"("Swap": {"components": {"UiRect": {"_size": [200, 200]}, "Image": {},
                     "Pressable": {"_feedback": "Sprites", "_sprites": {"Pressed": "Art/Ui/White"}}}},
            "Animated": {"components": {"UiRect": {"_position": [0, 400], "_size": [200, 200]},
                         "Image": {"_sprite": "Art/Ui/White", "_color": "#000000"}, "Pressable": {"_feedback": "Animation"},
                         "StateGraph": {"_animations": {"clips": {"Highlighted": {"length": 1},
                             "Pressed": {"length": 1, "keys": {":Image._color": "#ffffff"}}}}}}})");
    for (const auto& [point, lit] : {std::pair{Pixel(0, 0), "#."}, {Pixel(0, 400), ".#"}}) {
        Press(point);
        // Gives the transition time to finish before the pixels are read, and likewise after the
        // release.
        Advance(0.3);
        EXPECT_EQ(Lit({{0, 0}, {0, 400}}), lit);
        Release(point);
        Advance(0.3);
        EXPECT_EQ(Lit({{0, 0}, {0, 400}}), "..");
    }
}

TEST_F(CanvasDrawing, SceneOfEveryKindIsDrawnAndItsPopupTakesTaps) {
    // Built from the source folder, so the fixtures are found whatever the working directory is.
    Assets::AddFolder(std::filesystem::path(build_info::SourceFolder) / "tests/engine/canvas/fixtures");
    // The canvas camera must not wipe what was drawn before it, or the scene behind the popup
    // would be lost.
    _camera->SetClears(false);
    Instantiate(Assets::Template("Showcase"));
    // This popup does not come from Show, so it has to be given its camera here.
    At<Canvas>("Popup").SetCamera(_camera, 1);
    Step();
    const Picture picture = Screenshot();
    if (const char* file = std::getenv("HOLDOUT_SHOT")) picture.SavePng(file);

    const auto around = [&](std::string_view path, Vector2Int reach, std::string_view color) {
        return Count(picture, ScreenPointOf(Require(path)), reach, color);
    };
    EXPECT_GT(around("Coin", {50, 50}, "#ffc93c"), 500);
    // An upper limit, unlike its neighbours: of the 400 pixels around the tower's middle fewer
    // than a quarter may have this colour.
    EXPECT_LT(around("Tower", {10, 10}, "#cfae7c"), 100);
    EXPECT_GT(around("Tower", {50, 50}, "#d84347"), 300) << "the roof";
    EXPECT_GT(around("Tower", {50, 50}, "#3b4360"), 300) << "a lit wall";
    EXPECT_GT(around("Tower", {50, 50}, "#313959"), 300) << "a wall in shade";
    EXPECT_GT(around("Damage", {30, 20}, "#ffffff"), 100);
    EXPECT_GT(around("Health", {20, 3}, "#5ed15a"), 50);
    EXPECT_GT(around("Ribbon/Label", {120, 14}, "#ffffff"), 1000);
    EXPECT_GT(around("Ribbon/Label", {120, 14}, "#1d1b2e"), 1000);
    EXPECT_GT(around("Message", {200, 30}, "#f4ecd8"), 500);
    for (const auto& label : Require("Popup").GetAllInChildren<Label>()) {
        EXPECT_FALSE(label->Layout().Overflows) << label->Node().Path();
    }

    Advance(0.4);
    EXPECT_FALSE(Screenshot().Pixels() == picture.Pixels()) << "the rig moves";

    const Ref<SceneObject> popup = Find("Popup");
    // Kept as a plain point, because the button is gone with the popup once the click has been
    // handled.
    const Vector2 ok = ScreenPointOf(Require("Ok"));
    At<Pressable>("Ok").Clicked.Add({popup.Get(), [popup] { popup->Destroy(); }});
    Press(ok);
    Advance(0.1);
    // Counts in the picture taken before the press, which proves the green was there to be
    // darkened.
    EXPECT_GT(Count(picture, ok, {100, 30}, "#5ed15a"), 2000);
    EXPECT_LT(Count(Screenshot(), ok, {100, 30}, "#5ed15a"), 200) << "a held button darkens";
    Release(ok);
    // The handler destroyed the node, and a Ref to a destroyed object tests false.
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace engine
