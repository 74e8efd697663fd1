/*
 * Draws whole pictures of the scene for the window, for captures and for runs without a window.
 * DrawScene goes through the cameras in drawing order and ends with the overlay pass, while the
 * capture of one camera leaves the overlay out. DrawCamera chooses between drawing straight into
 * the target and going by way of the side surface. All of them share one batcher and one painter,
 * so each view is begun, filled and painted before the next one starts.
 */
#include "engine/render/display.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/load_asset.h"
#include "engine/core/guard.h"
#include "engine/core/services.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/image_filter.h"
#include "engine/render/material.h"
#include "engine/render/unit_quad.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Multisampling {
    int Samples = 0;
};

// The first active filter in component order decides, even if its material is null; later filters
// are then not asked.
const Material* FilterOf(const Camera& camera) {
    for (const Component* component : camera.Node().Components()) {
        const auto* filter = dynamic_cast<const ImageFilter*>(component);
        if (filter && component->IsActiveAndEnabled()) return filter->FilterMaterial();
    }
    return nullptr;
}

}  // namespace

int Display::SampleCount() {
    return Service<Multisampling>().Samples;
}

void Display::SetSampleCount(int samples) {
    Service<Multisampling>().Samples = samples;
}

void Display::Present() {
    RenderTarget::BindWindow();
    DrawScene(nullptr, _window.View(), Backdrop::Solid);
    _window.Present();
}

Picture Display::Capture(Backdrop backdrop) {
    const RenderTarget target({Screen::Width(), Screen::Height()});
    DrawScene(&target, {0, 0, Screen::Width(), Screen::Height()}, backdrop);
    return target.Read();
}

Picture Display::Capture(const Camera& camera, Vector2Int size) {
    // The old metrics are copied before the new ones are set, so the guard has the real screen to
    // put back.
    const Guard restoreScreen([metrics = Screen::CurrentMetrics()] { Screen::SetMetrics(metrics); });
    Screen::SetMetrics({size.x, size.y});
    const RenderTarget target(size);
    _painter.Begin({0, 0, size.x, size.y}, Color::Clear);
    DrawCamera(camera, &target);
    return target.Read();
}

void Display::DrawUnseen() {
    const Vector2Int size{Screen::Width(), Screen::Height()};
    // The target is kept between calls and made anew only when the screen has changed its size.
    if (!_unseen || _unseen->Size() != size) _unseen.emplace(size);
    _unseen->Bind();
    DrawScene(&*_unseen, {0, 0, size.x, size.y}, Backdrop::Solid);
    Painter::Finish();
}

void Display::Rehearse(std::string_view shader, const Texture& texture) {
    Material material;
    material.Shader = LoadAsset<Shader>(shader);
    // Under the identity matrix a view is 2 units wide, so 0.001 units come to about one pixel on
    // a view of 1920.
    const Vertex speck[] = {{{0.f, 0.f, 0.f}}, {{0.f, 1e-3f, 0.f}}, {{1e-3f, 1e-3f, 0.f}}, {{1e-3f, 0.f, 0.f}}};
    _batcher.Begin(Matrix4(1.f), {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, material);
    _batcher.AddQuads({&texture}, speck);
    _batcher.AddQuads({}, speck);
    _painter.Paint(_batcher);
}

void Display::DrawScene(const RenderTarget* target, const PixelRect& view, Backdrop backdrop) {
    const bool solid = backdrop == Backdrop::Solid;
    _painter.Begin(view, solid ? Color::Black : Color::Clear);
    for (const Camera* camera : Camera::InOrder()) {
        // For a solid picture a background with alpha 0.5 is cleared with alpha 1; a see-through
        // one keeps its 0.5.
        if (camera->Clears()) _painter.Clear(solid ? camera->Background().WithAlpha(1.f) : camera->Background());
        DrawCamera(*camera, target);
    }
    DrawView(nullptr);
}

// A smoothed or filtered view is drawn aside on a clear ground and then laid over what is there already.
void Display::DrawCamera(const Camera& camera, const RenderTarget* target) {
    const int samples = camera.AllowsMultisampling() ? SampleCount() : 0;
    const Material* const filter = FilterOf(camera);
    if (samples == 0 && !filter) return DrawView(&camera);

    const PixelRect view = _painter.View();
    const Vector2Int size(view.Width, view.Height);
    // DrawCamera puts the view back when it is done, so the cameras of one picture all ask for the
    // same size and reuse this surface.
    if (!_side || _side->Size() != size) _side.emplace(size);
    _side->Begin(samples);
    _painter.SetView({0, 0, size.x, size.y});
    _painter.Clear(Color::Clear);
    DrawView(&camera);
    const Texture& picture = _side->Finish();

    // The camera was drawn into the side surface, so the real target has to be bound again before
    // its view is restored and covered.
    target ? target->Bind() : RenderTarget::BindWindow();
    _painter.SetView(view);
    CoverView(picture, filter);
}

// Uses the default material that DrawView loads, so a DrawView must have come first, as it has in
// DrawCamera.
void Display::CoverView(const Texture& picture, const Material* material) {
    _batcher.Begin(Matrix4(1.f), {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, *_defaultMaterial);
    std::vector<Vertex>& quad = _batcher.Scratch();
    for (const Vector2& corner : UnitQuad) {
        // Doubling and taking 1 away turns 0 into -1 and 1 into 1, the edges of the view under the
        // identity matrix, while the unchanged corner serves as texture coordinate.
        quad.push_back({.Position = ToVector3(corner * 2.f - 1.f), .Uv = corner, .Local = corner});
    }
    _batcher.AddQuads({&picture, material}, quad);
    _painter.Paint(_batcher);
}

void Display::DrawView(const Camera* camera) {
    if (!_defaultMaterial) _defaultMaterial = LoadAsset<Material>("Materials/Sprite");
    if (camera) {
        _batcher.Begin(camera->ViewProjection(), camera->Node().Right(), camera->Node().Up(), *_defaultMaterial);
    } else {
        constexpr float Deep = 1e5f;
        // One unit is one pixel, counted from the bottom left: on a screen 800 wide, x = 400 lands
        // in the middle. The depth reaches equally far to both sides of 0, so overlay objects with
        // a negative z are kept too.
        const Matrix4 pixels = glm::orthoLH_NO(0.f, Screen::Size().x, 0.f, Screen::Size().y, -Deep, Deep);
        _batcher.Begin(pixels, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, *_defaultMaterial);
    }
    _order.Submit(camera, _batcher);
    _painter.Paint(_batcher);
}

}  // namespace engine
