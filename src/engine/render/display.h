#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/draw_order.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/render_target.h"
#include "engine/render/side_surface.h"

namespace engine {

/// Whether a picture keeps the alpha of the cameras' backgrounds.
enum class Backdrop { Solid, SeeThrough };

/// Draws the scene: every camera in the order of depth, then the overlay pass.
class Display final {
public:
    /// In a window on the desktop.
    explicit Display(const std::string& title) : _window(title) {}
    /// Off the screen, for pictures only.
    Display() = default;

    /// Samples a pixel for the cameras that allow multisampling; 0 for none.
    static int SampleCount();
    static void SetSampleCount(int samples);

    engine::Window& Window() { return _window; }
    void Present();
    /// The scene as it stands, at the screen's size.
    Picture Capture(Backdrop backdrop = Backdrop::Solid);
    /// What one camera would see on a screen of that size, over a see-through background.
    Picture Capture(const Camera& camera, Vector2Int size);
    /// Does the work of showing a frame, and waits for it, without a window.
    void DrawUnseen();
    /// Draws a speck with that shader, on the texture and on plain white, because drivers put off compiling until the
    /// first draw. The next picture covers it.
    void Rehearse(std::string_view shader, const Texture& texture);
    /// Of the last picture drawn.
    int DrawCalls() const { return _painter.DrawCalls(); }

private:
    /// No target stands for the window.
    void DrawScene(const RenderTarget* target, const PixelRect& view, Backdrop backdrop);
    void DrawCamera(const Camera& camera, const RenderTarget* target);
    void CoverView(const Texture& picture, const Material* material);
    void DrawView(const Camera* camera);

    engine::Window _window;
    Painter _painter;
    std::optional<RenderTarget> _unseen;
    DrawOrder _order;
    Batcher _batcher;
    std::optional<SideSurface> _side;
    std::shared_ptr<const Material> _defaultMaterial;
};

}  // namespace engine
