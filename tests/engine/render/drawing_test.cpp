/*
 * Checks rendering by spawning objects from JSON, drawing them off to a picture and reading single
 * pixels back. Most checks go through ColorAt, which maps a world point to a pixel of a fresh
 * screenshot, and DrawCalls, which tells how well the batches merged. The fixture's camera looks
 * at coloured squares of 2 by 2 units, so an expected colour follows from which squares cover a
 * point and in what order they are drawn. Scene changes such as destroying a node need a Step
 * before the next picture.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/load_asset.h"
#include "engine/platform/files.h"
#include "engine/render/atlas_index.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr std::string_view Red = "#ff0000", Green = "#00ff00", Blue = "#0000ff", White = "#ffffff", Black = "#000000";

/// A black view of 10 by 10 units around the origin, at 10 pixels a unit.
class DrawingTest : public support::EngineTest {
protected:
    // With an orthographic size of 5 the camera sees 10 units in height, so 100 pixels give 10
    // pixels a unit.
    DrawingTest() : EngineTest({.ScreenSize = {100, 100}}) {}

    /// A square of 2 by 2 units with further fields for its renderer.
    static std::string SquareJson(std::string_view color, Vector2 at = {}, std::string_view fields = "") {
        // Doubled braces are literal ones in the format string. The extra fields land inside the
        // SpriteRenderer object, and the comma is added only when there are some, as a trailing
        // one would break the JSON.
        return fmt::format(
            R"({{"position": [{}, {}], "components": {{"SpriteRenderer": {{"_sprite": "Art/Ui/White", "_size": [2, 2], "_color": "{}"{}{}}}}}}})",
            at.x, at.y, color, fields.empty() ? "" : ", ", fields);
    }

    Ref<SpriteRenderer> Square(std::string_view color, Vector2 at = {}, std::string_view fields = "") {
        return Spawn(SquareJson(color, at, fields))->Get<SpriteRenderer>();
    }

    std::string ColorAt(Vector2 world) {
        // Uses _camera for the mapping, so a test that replaces the camera must assign the new one
        // to this field. The origin falls on pixel (50, 50).
        const Vector2 point = _camera->WorldToScreen(ToVector3(world));
        const PackedColor pixel = Screenshot().At(FloorToInt(point.x), FloorToInt(point.y));
        return fmt::format("#{:02x}{:02x}{:02x}", pixel.R, pixel.G, pixel.B);
    }

    int DrawCalls() {
        // The count belongs to the latest picture, so one is drawn first to take in the changes
        // made since.
        Screenshot();
        return Application::Display().DrawCalls();
    }

    static std::shared_ptr<Material> MaterialWith(std::string source) {
        return std::make_shared<Material>(Material{std::make_shared<Shader>("Test", std::move(source))});
    }

    /// Red at the bottom left, green to its right, blue on top.
    static std::shared_ptr<Sprite> Flag() {
        Picture picture(20, 20, {0, 0, 255, 255});
        // The rows run from the bottom up, so the first 200 of 400 pixels are the lower half.
        // Index 25 is column 5 of the second row and red; index 35 is column 15 and green.
        for (int i = 0; i < 200; ++i)
            picture.Data()[i] = i % 20 < 10 ? PackedColor{255, 0, 0, 255} : PackedColor{0, 255, 0, 255};
        return Sprite::FromTexture(std::make_shared<Texture>(picture));
    }

    Ref<Camera> _camera =
        Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"_orthographicSize": 5}}})")->Get<Camera>();
};

TEST_F(DrawingTest, AFreedAtlasComesBackAndARehearsalLeavesNoTrace) {
    Square(Red, {3.f, 0.f});
    EXPECT_EQ(ColorAt({3.f, 0.f}), Red);
    // Nothing is named to be kept, so the square loses its atlas and the next picture has to bring
    // it back.
    AtlasIndex::Baked().KeepOnly({});
    EXPECT_EQ(ColorAt({3.f, 0.f}), Red);
    Application::Display().Rehearse("Shaders/Sprite", *Texture::White());
    EXPECT_EQ(ColorAt({}), Black);
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenHeight) {
    const Ref<SpriteRenderer> red = Square(Red);
    // Green covers heights from -0.5 to 1.5 and so overlaps red at the origin. At equal layer and
    // order the lower square is in front, which is red.
    const Ref<SpriteRenderer> green = Square(Green, {0.f, 0.5f});
    EXPECT_EQ(ColorAt({}), Red);
    green->SetSortingOrder(1);
    EXPECT_EQ(ColorAt({}), Green);
    // The layer outweighs the order: red still has order 0 against green's 1.
    red->SetSortingLayer(SortingLayer::Effects);
    EXPECT_EQ(ColorAt({}), Red);
    red->Node().Destroy();
    green->SetEnabled(false);
    Step();
    EXPECT_EQ(ColorAt({}), Black);
}

TEST_F(DrawingTest, AGroupSortsAndFlashesAsOnePieceExceptForItsShadow) {
    // The head covers heights 0 to 2 and the body -1 to 1, so both lie under the point (0, 0.5),
    // where the head's order of 5 decides.
    const Ref<SceneObject> rig = Spawn(fmt::format(
        R"({{"components": {{"SortingGroup": {{}}}}, "children": {{"Head": {}, "Body": {}, "Shadow": {}}}}})",
        SquareJson(Red, {0.f, 1.f}, R"("_sortingOrder": 5)"), SquareJson(Green),
        SquareJson(Blue, {3.f, 0.f}, R"("_sortingLayer": "Shadows")")));
    EXPECT_EQ(ColorAt({0.f, 0.5f}), Red);

    // At height -0.1 this square is lower than the rig at 0 and hence in front of all of it.
    // Raised to 0.1 below, it falls behind the whole rig, body included.
    const Ref<SpriteRenderer> other = Square(Blue, {0.f, -0.1f});
    EXPECT_EQ(ColorAt({0.f, 0.5f}), Blue) << "the head's order counts only within the rig";
    other->Node().SetPosition({0.f, 0.1f, 0.f});
    EXPECT_EQ(ColorAt({0.f, -0.5f}), Green);

    // Set on the group, the fill reaches the head but not the shadow, which lies in another
    // sorting layer and stays blue.
    rig->Get<SortingGroup>()->Properties().SetFloat("_FillPhase", 1.f);
    EXPECT_EQ(ColorAt({0.f, 1.5f}), White);
    EXPECT_EQ(ColorAt({3.f, 0.f}), Blue);
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(DrawingTest, SpritesKeepTheirOrientationFlipAndTile) {
    const Ref<SpriteRenderer> flag = Square(White);
    flag->SetSprite(Flag());
    EXPECT_EQ(ColorAt({-0.5f, -0.5f}), Red);
    EXPECT_EQ(ColorAt({-0.5f, 0.5f}), Blue);
    flag->SetFlipX(true);
    EXPECT_EQ(ColorAt({-0.5f, -0.5f}), Green);

    const std::shared_ptr<Sprite> tile = Flag();
    // 20 pixels at 10 a unit make each tile 2 units wide.
    tile->PixelsPerUnit = 10.f;
    flag->SetSprite(tile);
    flag->SetFlipX(false);
    flag->SetSize({5.f, 2.f});
    flag->SetFit(SpriteFit::Tiled);
    // The square spans -2.5 to 2.5 and tiling starts at its left edge. The first tile is red to
    // -1.5 and green to -0.5, the second is red to 0.5, and the third starts at 1.5 and is cut at
    // 2.5, so 2.7 is empty.
    for (const auto& [x, color] : {std::pair{-2.f, Red}, {-1.f, Green}, {0.f, Red}, {2.2f, Red}, {2.7f, Black}}) {
        EXPECT_EQ(ColorAt({x, -0.5f}), color) << x;
    }

    // A border of 10 pixels is 1 unit, so the red part keeps its width from -2.5 to -1.5 and the
    // green part is stretched over the rest. Plain stretching would leave -0.5 red.
    tile->Border.Left = 10.f;
    flag->SetFit(SpriteFit::Sliced);
    EXPECT_EQ(ColorAt({-2.f, -0.5f}), Red);
    EXPECT_EQ(ColorAt({-0.5f, -0.5f}), Green);
}

TEST_F(DrawingTest, TheStockMaterialsShareOneDrawCall) {
    Square(Red);
    Square(Green, {}, R"("_material": "Materials/Additive")");
    Square(Red, {3.f, 0.f}, R"("_material": "Materials/Grayscale")");
    Square("#ffffff80", {-3.f, 0.f});
    const Ref<SpriteRenderer> flashing = Square(Black, {0.f, 3.f}, R"("_material": "Materials/Flash")");
    // Added to the red beneath it, green gives yellow.
    EXPECT_EQ(ColorAt({}), "#ffff00");
    EXPECT_THAT(ColorAt({3.f, 0.f}), testing::AnyOf("#4c4c4c", "#4d4d4d"));
    // White at an alpha of 0x80 over the black background leaves half the brightness.
    EXPECT_EQ(ColorAt({-3.f, 0.f}), "#808080");
    EXPECT_EQ(DrawCalls(), 1);

    flashing->SetSprite(Flag());
    // With this material black leaves the sprite as it is, where an ordinary multiplied tint would
    // turn it black. Half grey therefore lifts blue to #8080ff instead of dimming it.
    EXPECT_EQ(ColorAt({0.f, 3.5f}), Blue);
    flashing->SetColor({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(ColorAt({0.f, 3.5f}), "#8080ff");
}

TEST_F(DrawingTest, BatchesMergeOnlyWhereThatLeavesThePictureAlone) {
    const std::shared_ptr<Sprite> flag = Flag();
    // Each flag overlaps only the red square of its own pair, so all the red squares can be drawn
    // first and all the flags after them: two calls instead of six.
    for (const float x : {-3.f, 0.f, 3.f}) {
        Square(Red, {x, 0.f});
        Square(White, {x, 0.f})->SetSprite(flag);
    }
    // This flag has a texture of its own and would cost a third call, but it lies outside the view
    // and is not drawn.
    Square(White, {40.f, 0.f})->SetSprite(Flag());
    EXPECT_EQ(DrawCalls(), 2);

    // This square shares the red ones' texture but covers the last flag. Merging it into the first
    // batch would put it beneath that flag, so it needs a call of its own.
    Square(White, {3.f, 0.f});
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_EQ(ColorAt({3.f, 0.5f}), White);
    EXPECT_EQ(ColorAt({0.f, 0.5f}), Blue);
}

TEST_F(DrawingTest, ShadersGetPropertiesAndKeywords) {
    const std::shared_ptr<Material> material = MaterialWith(R"(
#pragma keywords BLUE
uniform float _Red;
uniform int _Index;
uniform vec4 _Greens[2];
vec4 Shade() {
    vec4 color = vec4(_Red, _Greens[_Index].y, 0.0, 1.0);
#ifdef BLUE
    color.b = 1.0;
#endif
    return color;
})");
    material->Properties.SetFloat("_Red", 1.f);
    const Ref<SpriteRenderer> own = Square(White, {-3.f, 0.f});
    own->SetMaterial(material);
    // The renderer's own properties override those of the material, so red is off here. _Index
    // picks the second vector, whose y of 1 gives green.
    own->Properties().SetFloat("_Red", 0.f);
    own->Properties().SetFloat("_Index", 1.f);
    own->Properties().SetVectors("_Greens", std::array{Vector4(0.f), Vector4(1.f)});
    // This square sets neither _Index nor _Greens and must get zeros. With values left from the
    // draw before it would come out yellow.
    Square(White)->SetMaterial(material);
    EXPECT_EQ(ColorAt({-3.f, 0.f}), Green);
    EXPECT_EQ(ColorAt({}), Red) << "nothing carries over from the draw before";

    Shader::SetGlobalKeyword("BLUE", true);
    EXPECT_EQ(ColorAt({}), "#ff00ff");
    Shader::SetGlobalKeyword("BLUE", false);
    // The keyword is set on a copy, so the other square, which still uses the first material,
    // stays red.
    own->SetMaterial(material->Copy());
    own->Material()->SetKeyword("BLUE", true);
    EXPECT_EQ(ColorAt({-3.f, 0.f}), "#00ffff");
    EXPECT_EQ(ColorAt({}), Red);
}

TEST_F(DrawingTest, ShadersMayMoveVerticesAndSampleOtherArt) {
    // One source serves both stages: VERTEX_STAGE is defined only for the vertex shader, so
    // Displace and Shade are not compiled together.
    const std::shared_ptr<Material> material = MaterialWith(R"(
#ifdef VERTEX_STAGE
vec3 Displace(vec3 world) { return world + vec3(3.0, 0.0, 0.0); }
#else
uniform sampler2D _Mask;
vec4 Shade() { return texture(_Mask, v_local); }
#endif)");
    material->Properties = PropertyBlock::FromJson(Json::Parse(R"({"_Mask": "Art/Ui/Circle"})"));
    Square(White)->SetMaterial(material);
    EXPECT_EQ(ColorAt({3.f, 0.f}), White);
    // The square now reaches from 2 to 4, and this point is about 1.27 from its centre: inside the
    // square but outside a circle of radius 1.
    EXPECT_EQ(ColorAt({3.9f, 0.9f}), Black);
}

TEST_F(DrawingTest, EveryShaderOfTheContentCompilesAndABrokenOneIsReportedOnce) {
    const Ref<SpriteRenderer> square = Square(White);
    for (const std::string& key : Assets::Keys("", ".glsl")) {
        square->SetMaterial(std::make_shared<Material>(Material{LoadAsset<Shader>(key)}));
        // The picture makes the display use the shader just set, so each one goes through a real
        // compilation.
        Screenshot();
    }
    square->SetMaterial(MaterialWith("vec4 Shade() { return nonsense; }"));
    Screenshot();
    EXPECT_EQ(ColorAt({}), Black);
    // Two pictures were taken with the broken shader, yet there is just one report; the searched
    // word is the undeclared name in the source.
    EXPECT_EQ(TakeErrors("nonsense"), 1);
}

TEST_F(DrawingTest, AStencilMaskClips) {
    // Leaves no colour but writes 1 to the stencil from -1 to 1. It has to be drawn before the
    // green square, which covers 0 to 2 and so shows only from 0 to 1.
    Square(Red, {}, R"("_material": {"Shader": "Shaders/Sprite", "Blend": "Hidden",
                                     "Properties": {"_Stencil": 1, "_StencilComp": 8, "_StencilWrite": 1}})");
    Square(Green, {1.f, 0.f},
           R"("_material": {"Shader": "Shaders/Sprite", "Properties": {"_Stencil": 1, "_StencilComp": 4}})");
    EXPECT_EQ(ColorAt({-0.5f, 0.f}), Black);
    EXPECT_EQ(ColorAt({0.5f, 0.f}), Green);
    EXPECT_EQ(ColorAt({1.5f, 0.f}), Black);
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrderAndDecideWhatIsVisible) {
    _camera->SetLayers(LayerMask::Named({"Default"}));
    const Ref<SpriteRenderer> world = Square(Red, {}, R"("_sortingLayer": "Overlay")");
    const Ref<SpriteRenderer> ui = Square(Green, {101.f, 0.f});
    ui->Node().SetLayer(Layer::Named("UI"));
    // The only camera draws the Default layer, so no camera shows this square.
    EXPECT_FALSE(ui->IsVisible());

    // Centred on x = 100, it puts the green square at 101 where the first camera shows x = 1. It
    // does not clear, so the red square stays visible beside the green one.
    const Ref<Camera> second = Spawn(R"({"position": [100, 0, -10], "components": {"Camera":
        {"_orthographicSize": 5, "_depth": 1, "_clears": false, "_layers": ["UI"]}}})")
                                   ->Get<Camera>();
    EXPECT_TRUE(ui->IsVisible());
    EXPECT_EQ(ColorAt({-0.5f, 0.f}), Red);
    // Red lies in the Overlay sorting layer and still loses: camera depth comes before sorting
    // layers.
    EXPECT_EQ(ColorAt({0.5f, 0.f}), Green);
    // Drawn first now, the green square is wiped when the main camera clears.
    second->SetDepth(-1);
    EXPECT_EQ(ColorAt({1.5f, 0.f}), Black);

    // The view ends at x = 5 and the square is 1 unit wide on either side, so at 5.9 its edge at
    // 4.9 is still inside, while at 6.1 the edge at 5.1 is out.
    world->Node().SetPosition({5.9f, 0.f, 0.f});
    EXPECT_TRUE(world->IsVisible());
    world->Node().SetPosition({6.1f, 0.f, 0.f});
    EXPECT_FALSE(world->IsVisible());
}

TEST_F(DrawingTest, APerspectiveCameraAgreesWithItsPictureAndSolidsHideWhatIsBehind) {
    _camera->SetOrthographic(false);
    _camera->Node().SetPosition({0.f, 5.f, -8.f});
    _camera->Node().SetRotation(FromEuler({30.f, 0.f, 0.f}));
    const Ref<SceneObject> model = Spawn(R"({"position": [2, 0], "components": {"MeshRenderer": {
        "_material": {"Shader": "Shaders/Sprite", "Blend": "Opaque"},
        "_mesh": {"OutlineColor": "#ffffff", "Parts": [
            {"Shape": "Box", "Color": "#ff0000", "Outline": 0.4},
            {"Shape": "Plane", "Size": [9, 1, 9], "Color": "#00ff00"}]}}}})");
    // The line of sight from the camera through (2, 0.5, 0) goes on to (2.5, -0.625, 2), which
    // lies on this blue square. Only the depth of the solid box keeps that pixel red.
    Square(Blue, {2.f, 0.f})->Node().SetPosition({2.f, -0.9f, 2.f});
    // A negative scale reverses the winding of the triangles, and the faces towards the camera
    // must still be the ones drawn.
    for (const float mirror : {1.f, -1.f}) {
        model->SetLocalScale({mirror, 1.f, 1.f});
        EXPECT_EQ(ColorAt({2.f, 0.5f}), Red);
        EXPECT_EQ(ColorAt({2.9f, 0.9f}), White);
        EXPECT_EQ(ColorAt({-1.f, 0.f}), Green);
    }

    const Vector3 point(2.f, 0.5f, 1.f);
    const Vector3 onScreen = _camera->WorldToScreen(point);
    // The way back works only because the screen point carries its depth in z.
    EXPECT_NEAR(Length(_camera->ScreenToWorld(onScreen) - point), 0.f, 1e-4f);
    const Ray ray = _camera->ScreenPointToRay(onScreen);
    // Measuring along the ray by plain distance requires its direction to have unit length.
    EXPECT_NEAR(Length(ray.PointAt(Length(point - ray.Origin)) - point), 0.f, 1e-3f);
    // This box lies behind the camera, exactly opposite the origin. Projected without regard to
    // the side it is on, it would land inside the picture.
    EXPECT_FALSE(_camera->Frustum().Intersects({{0.f, 10.f, -16.f}, Vector3(1.f)}));
}

TEST_F(DrawingTest, ALineHasItsWidthAndATrailFollowsAndFades) {
    Spawn(
        R"({"components": {"LineRenderer": {"_points": [[-4, 3, 0], [4, 3, 0]], "_width": 1, "_color": "#ff0000"}}})");
    // A width of 1 around height 3 ends at 3.5, between the two samples.
    EXPECT_EQ(ColorAt({2.f, 3.4f}), Red);
    EXPECT_EQ(ColorAt({2.f, 3.6f}), Black);

    const Ref<SceneObject> bullet = Spawn(R"({"components": {"TrailRenderer": {"_time": 0.25, "_width": 1}}})");
    // The bullet ends at -3 + 0.2 * 30 = 3. At sixty frames a second the trail's 0.25 seconds hold
    // about 15 frames or 3 units, so it reaches back to about 0.
    for (int frame = 0; frame <= 30; ++frame, Step()) bullet->SetPosition({-3.f + 0.2f * frame, 0.f, 0.f});
    EXPECT_EQ(ColorAt({0.5f, 0.f}), White);
    EXPECT_EQ(ColorAt({-0.5f, 0.f}), Black);
    Advance(0.3);
    EXPECT_EQ(ColorAt({2.8f, 0.f}), Black);

    bullet->SetPosition({-3.f, 0.f, 0.f});
    // Cleared after the jump; otherwise the trail could stretch from 3 back to -3, across the
    // origin.
    bullet->Get<TrailRenderer>()->Clear();
    Step();
    EXPECT_EQ(ColorAt({}), Black);
}

TEST_F(DrawingTest, ParticlesStartWhereTheEffectWasPutAndEndWithTheirLifetime) {
    const Ref<SceneObject> effect = Spawn(R"({"components": {"ParticleEmitter": {"_style": {"Burst": 3, "Rate": 10,
        "Duration": 0.55, "Direction": 0, "Spread": 0, "Speed": [4, 4], "Size": [1, 1], "Colors": ["#ff0000"]}}}})");
    const Ref<ParticleEmitter> emitter = effect->Get<ParticleEmitter>();
    // Moved and turned before the first frame, so even the burst has to start at (0, -2) and fly
    // upwards, not from the place of spawning.
    effect->SetPosition({0.f, -2.f, 0.f});
    effect->SetAngle(90.f);
    Advance(0.9);
    // The burst gives 3, and a rate of 10 for 0.55 seconds gives 5 more.
    EXPECT_EQ(emitter->ParticleCount(), 8);
    // The burst has flown 0.9 * 4 = 3.6 units from -2 to 1.6; with a size of 1 it ends at 2.1,
    // below the next sample.
    EXPECT_EQ(ColorAt({0.f, 1.6f}), Red);
    EXPECT_EQ(ColorAt({0.f, 2.5f}), Black);

    Advance(0.7);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    emitter->Play();
    Step();
    EXPECT_EQ(emitter->ParticleCount(), 3);
}

TEST_F(DrawingTest, ACapturedPictureSurvivesAPngAndKeepsItsTransparency) {
    Square("#ff000080", {0.f, 3.f});
    Application::Display().Capture(*_camera, {40, 20}).SavePng(DataFolder() / "shot.png");
    const std::string bytes = ReadFile(DataFolder() / "shot.png").value();
    const Picture picture = Picture::Decode(bytes).value();
    // 20 pixels for 10 units make row 16 height 3, inside the square. Red stays at 255 beside an
    // alpha of 128, so the colour is not multiplied by the alpha.
    EXPECT_EQ(picture.At(20, 16), (PackedColor{255, 0, 0, 128}));
    EXPECT_EQ(picture.At(20, 4).A, 0);
    EXPECT_FALSE(Picture::Decode(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(Picture::Decode("<html>"));
}

TEST_F(DrawingTest, DrawsAgainAfterARestart) {
    // The sprite outlives each restart while the display does not. The second round matters most,
    // because by then its texture has already been drawn by a display that is gone.
    const std::shared_ptr<Sprite> survivor = Flag();
    for (int run = 0; run < 2; ++run) {
        Restart();
        _camera = Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})")->Get<Camera>();
        Square(White)->SetSprite(survivor);
        EXPECT_EQ(ColorAt({0.f, 0.5f}), Blue);
    }
}

}  // namespace
}  // namespace engine
