#pragma once

#include <optional>

#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace engine {

/// Where a view is drawn that is needed as a texture afterwards. It keeps its buffers from frame to frame.
class SideSurface final {
public:
    explicit SideSurface(Vector2Int size) : _plain(size), _picture(Picture(size.x, size.y)) {}

    Vector2Int Size() const { return _plain.Size(); }
    /// Sends drawing here, with that many samples a pixel (0 for plain pixels).
    void Begin(int samples);
    /// What was drawn since.
    const Texture& Finish();

private:
    RenderTarget _plain;
    Texture _picture;
    std::optional<RenderTarget> _sampled;
    int _samples = 0;
};

}  // namespace engine
