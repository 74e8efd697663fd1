/*
 * Draws custom meshes, sprite images and antialiased edges on a small screen and checks single
 * pixels or counts of pixels. The custom sprite tests share one asset, "Banner": Shape fills it,
 * Banner spawns a renderer that finds it by name, and Remove takes that renderer away again.
 * Because the asset object is shared, a later Shape also changes what existing renderers show.
 */
#include "engine/assets/load_asset.h"
#include "engine/platform/device_info.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "picture_test.h"
#include "ui/render/antialiasing.h"
#include "ui/render/custom_sprite_info.h"
#include "ui/render/sprite_image_renderer.h"

namespace ui {
namespace {

using engine::MeshRenderer;
using engine::PackedColor;
using engine::PackedWhite;
using support::Black;
using support::Green;
using support::Red;

class CustomRenderingTest : public support::PictureTest {
protected:
    CustomRenderingTest() {
        SetScreenSize({200, 200});
        // The asset must be provided before it is loaded. The test keeps the loaded object, so
        // that Shape can refill the one the renderers use.
        engine::Assets::Provide("Banner", R"({"$type": "CustomSpriteInfo"})");
        _info = engine::LoadAsset<CustomSpriteInfo>("Banner");
        Shape(4);
    }

    /// Twice as wide as high, red on the left and green on the right, on a page that is otherwise blue.
    static std::shared_ptr<engine::Sprite> TwoColors() {
        engine::Picture page(64, 16, {0, 0, 255, 255});
        for (int i = 0; i < 64 * 16; ++i) {
            // Columns 0 to 31 stay blue, 32 to 47 are red and 48 to 63 green. The sprite covers
            // the right half of the page, so blue on screen would mean that its texture
            // coordinates were ignored.
            if (i % 64 >= 32) page.Data()[i] = i % 64 < 48 ? Red : Green;
        }
        return std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(page), Vector2(0.5f, 0.f),
                                                Vector2(1.f), Vector2(32.f, 16.f));
    }

    /// A square of 4 units whose top edge sways; further vertices lie unused in its middle.
    void Shape(std::size_t vertexCount, std::vector<std::uint32_t> indices = {0, 1, 2, 0, 2, 3}) {
        // The corners run from bottom left over top left and top right to bottom right, so 1 and 2
        // are the top edge that gets the mask. The count must be at least 4.
        std::vector<Vector3> vertices{{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
        vertices.resize(vertexCount);
        std::vector<engine::Vector4> mask(vertexCount);
        mask[1].x = mask[2].x = 1.f;
        _info->Set(TwoColors(), 32, vertices, mask, {}, std::move(indices));
    }

    // The given fields replace the default ones and are not added to them, so a caller that needs
    // a fixed offset has to repeat that field.
    Ref<MeshRenderer> Banner(std::string_view fields = R"("_useRandomOffset": false)") {
        return Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"_sortingOrder": 1}}, "CustomSpriteRenderer":
            {{"_spriteInfo": "Banner", "_material": "Materials/CustomSprite", {}}}}}}})",
                                 fields))
            ->Get<MeshRenderer>();
    }

    void Remove(const Ref<MeshRenderer>& banner) {
        banner->Node().Destroy();
        Step();
    }

    std::shared_ptr<CustomSpriteInfo> _info;
};

TEST_F(CustomRenderingTest, AMaskClipsACustomSpriteToItsShapeOrCutsItOut) {
    Spawn(R"({"components": {"SpriteRenderer":
        {"_sprite": "Art/Ui/Circle", "_size": [3, 3], "_material": "Materials/SpriteMask"}}})");
    // The circle has a radius of 1.5. The inner point is 0.7 from its centre. The outer one is
    // about 1.91 away, yet within the circle's bounding square and the banner, so the mask must
    // follow the round shape and not its rectangle.
    const struct {
        std::string_view Mode;
        PackedColor Inside, Outside;
    } cases[]{{"VisibleInsideMask", Red, Black}, {"VisibleOutsideMask", Black, Green}, {"None", Red, Green}};
    for (const auto& c : cases) {
        const auto banner = Banner(fmt::format(R"("_maskInteraction": "{}")", c.Mode));
        EXPECT_EQ(ColorAt({-0.7f, 0.f}), c.Inside) << c.Mode;
        EXPECT_EQ(ColorAt({1.35f, 1.35f}), c.Outside) << c.Mode;
        Keep(c.Mode);
        Remove(banner);
    }
}

TEST_F(CustomRenderingTest, MeshesAndVariantsAreSharedAndGoWithTheirLastRenderer) {
    constexpr std::string_view Masked = R"("_maskInteraction": "VisibleOutsideMask")";
    const auto first = Banner(Masked), second = Banner(Masked);
    // Weak pointers watch the mesh and the material without keeping them alive, which the check
    // for expiry further down depends on.
    const std::weak_ptr mesh = first->Mesh();
    const std::weak_ptr variant = first->Material();
    EXPECT_EQ(second->Mesh(), first->Mesh());
    EXPECT_EQ(second->Material(), first->Material());

    Remove(first);
    // One triangle remains, with the corners bottom left, top left and top right. It covers (-1,
    // 1) but not (1, -1).
    Shape(4, {0, 1, 2});
    EXPECT_EQ(ColorAt({-1.f, 1.f}), Red);
    EXPECT_EQ(ColorAt({1.f, -1.f}), Black) << "the new shape reaches those who show the old one";
    Remove(second);
    EXPECT_TRUE(mesh.expired() && variant.expired());

    // Four vertices allow the indices 0 to 3, so 4 is out of range. The renderer then gets no
    // mesh, and one error is logged.
    Shape(4, {0, 1, 4});
    EXPECT_FALSE(Banner()->Mesh());
    EXPECT_EQ(TakeErrors("[CustomSpriteInfo] - invalid mesh data"), 1);
}

TEST_F(CustomRenderingTest, EachRandomisedSpriteSwaysItsOwnWayWhetherItsMeshIsCopiedOrShared) {
    // With a sway speed of 0 the picture does not depend on time, so two banners can differ by
    // their random offset alone.
    engine::Assets::Patch("Materials/CustomSprite", R"({"Properties": {"_Sway": 2, "_SwaySpeed": 0}})");
    // The two counts lie on either side of a limit: with 225 vertices the renderer has its own
    // copy of the mesh, with 226 it uses the asset's. The extra vertices are in no triangle, so
    // the shape is the same.
    for (const std::size_t vertices : {225, 226}) {
        Shape(vertices);
        std::vector<std::vector<PackedColor>> pictures;
        for (int i = 0; i < 2; ++i) {
            const auto banner = Banner(R"("_useRandomOffset": true)");
            EXPECT_EQ(banner->Mesh() == _info->GetMesh(), vertices == 226);
            const std::weak_ptr<const engine::Mesh> shared = _info->GetMesh();
            EXPECT_FALSE(shared.expired()) << "a copy keeps the mesh that the asset's other renderers share";
            // This point is next to the bottom edge, whose mask is 0, so it stays covered however
            // far the top sways.
            EXPECT_EQ(ColorAt({-1.f, -1.9f}), Red);
            pictures.push_back(Screenshot().Pixels());

            banner->Node().SetAngle(180.f);
            Step();
            const std::vector<PackedColor> turned = Screenshot().Pixels();
            // Reading the pixels backwards turns the picture by 180 degrees, which undoes the turn
            // of the banner. Up to 19 of the 40000 pixels may differ strongly, which leaves room
            // for rounding at the edges.
            const int unlike =
                std::transform_reduce(turned.rbegin(), turned.rend(), pictures.back().begin(), 0, std::plus(),
                                      [](PackedColor a, PackedColor b) { return std::abs(a.R - b.R) > 100; });
            EXPECT_LT(unlike, 20) << "the sway turns with the object";
            Remove(banner);
        }
        EXPECT_TRUE(pictures[0] != pictures[1]) << vertices;
    }
}

TEST_F(CustomRenderingTest, ASpriteImageFitsItsRectangle) {
    const auto image = Spawn(R"({"components": {"MeshRenderer": {}, "SpriteImageRenderer": {"_size": [4, 4]}}})")
                           ->Get<SpriteImageRenderer>();
    EXPECT_EQ(ColorAt({0.f, 0.f}), Black);
    // The sprite is twice as wide as high, so in a square of 4 it becomes 4 by 2 and reaches from
    // -1 to 1 in height. The anchor below moves it to the bottom, from -2 to 0.
    image->SetSprite(TwoColors());
    EXPECT_EQ(ColorAt({-1.f, 0.9f}), Red);
    EXPECT_EQ(ColorAt({-1.f, -1.1f}), Black);
    image->SetAnchor({0.5f, 0.f});
    EXPECT_EQ(ColorAt({1.f, -1.9f}), Green);
    EXPECT_EQ(ColorAt({1.f, 0.1f}), Black);
    // Now the sprite fills the full square, and the offset moves it to between 0 and 4 in x, so x
    // = 1 falls into the red half.
    image->SetPreserveAspectRatio(false);
    image->SetOffset({2.f, 0.f});
    image->SetColor({0.2f, 1.f, 1.f});
    EXPECT_EQ(ColorAt({1.f, 1.9f}), Red);
    // The tint shows after a step, unlike the changes above: red 255 times 0.2 is 51.
    Step();
    EXPECT_EQ(ColorAt({1.f, 1.9f}), (PackedColor{51, 0, 0, 255}));
}

TEST_F(CustomRenderingTest, AntialiasingSmoothsAnEdgeAndLeavesTheRestAlone) {
    using enum Antialiasing::Algorithm;
    // The quad is tilted because an upright edge would give the smoothing little to do.
    Spawn(R"({"position": [1.5, 1], "rotation": 12, "components": {"MeshRenderer": {"_mesh":
        {"Parts": [{"Shape": "Quad", "Size": [5, 5, 1]}]}}}})");
    const auto greys = [&] {
        // On a black and white picture these are the blended pixels. Without smoothing there must
        // be none, and with any of the modes between 150 and 510.
        return std::ranges::count_if(Screenshot().Pixels(), [](PackedColor p) { return p.R > 20 && p.R < 235; });
    };
    const Ref<Antialiasing> smoothing = _view->Add<Antialiasing>();
    // FXAA and None come a second time after the MSAA modes, so that leaving multisampling is
    // covered as well as entering it.
    for (const auto mode : {None, FXAA, MSAAx2, MSAAx4, MSAAx8, FXAA, None}) {
        SCOPED_TRACE(engine::EnumName(mode));
        smoothing->SetMode(mode);
        EXPECT_EQ(smoothing->IsEnabled(), mode == FXAA);
        EXPECT_NEAR(greys(), mode == None ? 0 : 330, mode == None ? 0 : 180);
        EXPECT_EQ(ColorAt({3.f, 2.5f}), PackedWhite);
        EXPECT_EQ(ColorAt({3.f, -2.5f}), Black);
        Keep(engine::EnumName(mode));
    }
    smoothing->SetMode(MSAAx4);
    // The size changes while multisampling is on, so the picture must still come out right at the
    // new size.
    SetScreenSize({300, 400});
    EXPECT_EQ(ColorAt({3.f, 2.5f}), PackedWhite);
    smoothing->Destroy();
    Step();
    EXPECT_EQ(greys(), 0);

    // The quad from above is still in the scene. A component that needs a graphics card must leave
    // its edges hard when the device has none.
    for (const bool card : {false, true}) {
        engine::Platform::Device().HasGraphicsCard = card;
        Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {},
            "Antialiasing": {"_mode": "MSAAx4", "_needsGraphicsCard": true}}})");
        EXPECT_EQ(greys() > 0, card);
    }
}

}  // namespace
}  // namespace ui
