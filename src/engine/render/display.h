#pragma once

#include <memory>
#include <string>

#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/draw_order.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/render_target.h"

namespace engine {

/// Draws the scene: every camera in the order of depth, then the overlay pass.
class Display final {
public:
    /// In a window on the desktop.
    explicit Display(const std::string& title) : _window(title) {}
    /// Off the screen, for pictures only.
    Display() = default;

    engine::Window& Window() { return _window; }
    void Present();
    /// The scene as it stands, at the screen's size.
    Picture Capture();
    /// What one camera would see on a screen of that size, over a see-through background.
    Picture Capture(const Camera& camera, Vector2Int size);
    /// Does the work of showing a frame, and waits for it, without a window.
    void DrawUnseen();
    /// Of the last picture drawn.
    int DrawCalls() const { return _painter.DrawCalls(); }

private:
    void DrawScene(const PixelRect& view);
    void DrawView(const Camera* camera);

    engine::Window _window;
    Painter _painter;
    std::optional<RenderTarget> _unseen;
    DrawOrder _order;
    Batcher _batcher;
    std::shared_ptr<const Material> _defaultMaterial;
};

}  // namespace engine
