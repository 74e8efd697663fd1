#pragma once

#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/gpu_handle.h"
#include "engine/render/property_block.h"

namespace engine {

/// Turns batches into calls of the graphics driver. There is one for each context, and it must go before that does.
class Painter final {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// False in a run that has drawn nothing, and so has no context.
    static bool Exists();

    /// Starts a picture in `view` of the bound surface; the whole surface gets the colour `around`.
    void Begin(const PixelRect& view, Color around);
    /// Goes on in `view` of the surface that is bound now.
    void SetView(const PixelRect& view);
    const PixelRect& View() const { return _view; }
    void Clear(Color color);
    void Paint(const Batcher& batcher);
    /// Waits until the driver has drawn all that it was given.
    static void Finish();
    /// Since Begin.
    int DrawCalls() const { return _drawCalls; }

private:
    void Upload(const Batcher& batcher);
    void Clip(const Batcher& batcher, const std::optional<Rect>& clip) const;
    void PaintMesh(const Batcher::Batch& batch);
    bool UseShader(const DrawState& state, bool forMesh) const;

    GpuHandle _layout{GpuHandle::Kind::VertexArray};
    GpuHandle _vertexBuffer{GpuHandle::Kind::Buffer};
    GpuHandle _indexBuffer{GpuHandle::Kind::Buffer};
    std::vector<std::uint32_t> _indices;
    PropertyBlock _builtIns;
    PixelRect _view;
    int _drawCalls = 0;
};

}  // namespace engine
