/*
 * Checks components that decorate a scene: text bent along circles and curves, animations started
 * out of step, and a wobbling spin. The text tests spawn a line of letters, let a step pass, and
 * then measure the placed glyphs and the pixels drawn for them. The animation tests read speed and
 * starting point from how far an object has moved.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/global_random.h"
#include "picture_test.h"
#include "ui/effects/text_circle_curve.h"
#include "ui/effects/text_curve.h"

namespace ui {
namespace {

using engine::Label;
using engine::PlacedGlyph;

class DecorationsTest : public support::PictureTest {
protected:
    // The scale of 0.01 turns 500 label units into 5 world units. The step gives the bending
    // component its turn before the glyphs are read.
    Ref<SceneObject> Line(std::string_view bend) {
        const auto node = Spawn(fmt::format(R"({{"scale": 0.01, "components": {{"UiRect": {{"_size": [500, 100]}},
            "Label": {{"_text": "HHHHHHH", "_size": 80}}, "TextRenderer": {{}}, {}}}}})",
                                            bend));
        Step();
        return node;
    }

    static std::vector<PlacedGlyph> GlyphsOf(const Ref<SceneObject>& node) {
        return node->Get<Label>()->Layout().Glyphs;
    }
    static Vector2 Middle(const PlacedGlyph& glyph) { return (glyph.Corners[0] + glyph.Corners[2]) / 2.f; }
    // Corners 0 and 1 are the lower and upper end of the left side, so an upright glyph gives 0
    // degrees.
    static float Lean(const PlacedGlyph& glyph) {
        return engine::SignedAngle({0, 1}, glyph.Corners[1] - glyph.Corners[0]);
    }
};

TEST_F(DecorationsTest, GlyphsStandAlongTheCircleThroughChangesOfTextAndRadius) {
    const auto node = Line(R"("TextCircleCurve": {})");
    const auto curve = node->Get<TextCircleCurve>();
    const auto expectOnCircle = [&] {
        for (const PlacedGlyph& glyph : GlyphsOf(node)) {
            // A negative radius puts the centre below the text, so the vector to the centre has to
            // be flipped to point up. A positive one puts it above, and the line sags.
            const Vector2 up = (curve->Center() - Middle(glyph)) * engine::Sign(curve->Radius());
            EXPECT_NEAR(engine::Length(up), std::abs(curve->Radius()), 6.f);
            EXPECT_NEAR(Lean(glyph), engine::SignedAngle({0, 1}, up), 0.1f);
            // The corners are in label units, and the factor is the scale of the node, which
            // stands at the origin.
            EXPECT_GT(ColorAt(Middle(glyph) * 0.01f).R, 128) << "the bar of the letter is drawn there";
        }
    };
    // By default the text spans a quarter of a circle: a width w equal to pi * r / 2 gives r = 2 *
    // w / pi, with a minus sign for an arch.
    EXPECT_NEAR(curve->Radius(), -node->Get<Label>()->Layout().Size.x * 2 / engine::Pi, 0.1f);
    expectOnCircle();
    Keep("Arch");
    // No step follows, so the new glyphs must already be bent when the layout is next read.
    node->Get<Label>()->SetText("HHHH");
    expectOnCircle();

    // Angle and radius follow from the centre, as the circle passes through the origin: the
    // distance is the root of 100² + 100², about 141.42, negative because the centre is below.
    curve->SetCenter({-100.f, -100.f});
    EXPECT_NEAR(curve->Angle(), -45.f, 0.01f);
    EXPECT_NEAR(curve->Radius(), -141.42f, 0.01f);
    Step();
    expectOnCircle();
    curve->SetRadius(200.f);
    Step();
    expectOnCircle();
}

TEST_F(DecorationsTest, DeformedGlyphsWidenAwayFromTheCentre) {
    const auto corners =
        GlyphsOf(Line(R"("TextCircleCurve": {"_radius": -150, "_allowDeformation": true})"))[1].Corners;
    const Vector3 center(0.f, -150.f, 0.f);
    // Both upper corners lie on one circle around the centre. The top side must be clearly longer
    // than the bottom one, which a merely rotated glyph would not show.
    EXPECT_NEAR(engine::Length(corners[1] - center), engine::Length(corners[2] - center), 0.01f);
    EXPECT_GT(engine::Length(corners[2] - corners[1]), 1.4f * engine::Length(corners[3] - corners[0]));
}

TEST_F(DecorationsTest, GlyphsRiseAndLeanWithACurve) {
    const auto node = Line(R"("TextCurve": {"Scale": 0})");
    const std::vector<PlacedGlyph> straight = GlyphsOf(node);
    node->Get<TextCurve>()->Scale = 200.f;
    Step(3);
    const std::vector<PlacedGlyph> bent = GlyphsOf(node);
    // Glyph 3 is the middle one of seven and rises by half of the scale of 200. Its neighbours at
    // equal distance, 1 and 5, lean by opposite angles.
    EXPECT_NEAR(Middle(bent[3]).y - Middle(straight[3]).y, 100.f, 0.5f);
    EXPECT_NEAR(Lean(bent[3]), 0.f, 1.f);
    EXPECT_NEAR(Lean(bent[1]), 30.f, 2.f);
    EXPECT_NEAR(Lean(bent[5]), -30.f, 2.f);
    Keep("Curve");
}

TEST_F(DecorationsTest, RandomizersPutCopiesOutOfStepWithoutTouchingTheGamesDice) {
    // The clip moves x by 1 per second at normal speed, so the position tells the time within the
    // clip.
    engine::Assets::Provide("Slide", R"({"$type": "AnimationSet", "start": "Go",
        "clips": {"Go": {"length": 100, "keys": {":x": {"0": 0, "100 Linear": 100}}}}, "states": {"Go": {"speed": "Pace"}}})");
    const struct {
        std::string_view Driver, Randomizer;
        float Slowest, Fastest;
    } cases[]{
        {"StateGraph", R"("UI.AnimationRandomizer": {"_animator": "@", "_speedParamName": "Pace", "_speedMin": 2,
            "_speedMax": 3, "_animationName": "Go"})",
         2, 3},
        {"StateGraph", R"("Utils.AnimationRandomizer": {})", 1, 1},
        {"ClipPlayer", R"("LegacyAnimationRandomizer": {"_animation": "@", "_speedMin": 2, "_speedMax": 3})", 2, 3},
        {"ClipPlayer", R"("TreeSwing": {"_animation": "@", "_animationSpeedMin": 2, "_animationSpeedMax": 3})", 2, 3}};
    // The state of the global generator is compared at the end: a randomizer that drew from it
    // would change it and so shift the numbers the game gets later.
    const auto dice = engine::GlobalRandom::GetState();
    for (const auto& c : cases) {
        std::set<int> starts;
        for (int copy = 0; copy < 6; ++copy) {
            const auto node = Spawn(
                fmt::format(R"({{"components": {{{}, "{}": {{"_animations": "Slide"}}}}}})", c.Randomizer, c.Driver));
            Step(2);
            const float start = node->Position().x;
            starts.insert(engine::FloorToInt(start));
            Step(6);
            // Six steps last a tenth of a second, so the distance times 10 is the speed. For a
            // range of 2 to 3 that must be 2.5, give or take 0.51.
            EXPECT_NEAR((node->Position().x - start) * 10.f, (c.Slowest + c.Fastest) / 2,
                        (c.Fastest - c.Slowest) / 2 + 0.01f)
                << c.Randomizer;
        }
        // The six starting points are cut to whole seconds, and chance may put two copies into the
        // same one, so four different values are enough.
        EXPECT_GE(starts.size(), 4u) << c.Randomizer;
    }
    EXPECT_EQ(engine::GlobalRandom::GetState(), dice);
}

TEST_F(DecorationsTest, ASpinningObjectSquashesAsMuchAsItStretches) {
    const auto node = Spawn(
        R"({"scale": 2, "components": {"SpinningObject": {"_angularSpeed": 3, "_wobbleAmplitude": 0.1, "_wobbleSpeed": 0.3}}})");
    float widest = 0.f;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_NEAR(node->LocalScale().x + node->LocalScale().y, 4.f, 1e-4f);
        widest = std::max(widest, node->LocalScale().x);
    }
    // The amplitude is added to the scale and not multiplied with it: 2 + 0.1 gives 2.1 at the
    // widest, while the height shrinks by as much.
    EXPECT_NEAR(widest, 2.1f, 0.005f);
    // The angular speed counts per fixed step. Sixty frames last one second, which holds 1 /
    // FixedDelta such steps, and the tolerance allows for one more or less.
    EXPECT_NEAR(node->LocalAngle(), 3.f / Clock::FixedDelta(), 4.f);
}

}  // namespace
}  // namespace ui
