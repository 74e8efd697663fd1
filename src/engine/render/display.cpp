#include "engine/render/display.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/load_asset.h"
#include "engine/core/guard.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Display::Present() {
    RenderTarget::BindWindow();
    DrawScene(_window.View());
    _window.Present();
}

Picture Display::Capture() {
    const RenderTarget target({Screen::Width(), Screen::Height()});
    DrawScene({0, 0, Screen::Width(), Screen::Height()});
    return target.Read();
}

Picture Display::Capture(const Camera& camera, Vector2Int size) {
    const Guard restoreScreen([metrics = Screen::CurrentMetrics()] { Screen::SetMetrics(metrics); });
    Screen::SetMetrics({size.x, size.y});
    const RenderTarget target(size);
    _painter.Begin({0, 0, size.x, size.y}, Color::Clear);
    DrawView(&camera);
    return target.Read();
}

void Display::DrawUnseen() {
    const Vector2Int size{Screen::Width(), Screen::Height()};
    if (!_unseen || _unseen->Size() != size) _unseen.emplace(size);
    _unseen->Bind();
    DrawScene({0, 0, size.x, size.y});
    Painter::Finish();
}

void Display::DrawScene(const PixelRect& view) {
    _painter.Begin(view, Color::Black);
    for (const Camera* camera : Camera::InOrder()) {
        if (camera->Clears()) _painter.Clear(camera->Background().WithAlpha(1.f));
        DrawView(camera);
    }
    DrawView(nullptr);
}

void Display::DrawView(const Camera* camera) {
    if (!_defaultMaterial) _defaultMaterial = LoadAsset<Material>("Materials/Sprite");
    if (camera) {
        _batcher.Begin(camera->ViewProjection(), camera->Node().Right(), camera->Node().Up(), *_defaultMaterial);
    } else {
        constexpr float Deep = 1e5f;
        const Matrix4 pixels = glm::orthoLH_NO(0.f, Screen::Size().x, 0.f, Screen::Size().y, -Deep, Deep);
        _batcher.Begin(pixels, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, *_defaultMaterial);
    }
    _order.Submit(camera, _batcher);
    _painter.Paint(_batcher);
}

}  // namespace engine
