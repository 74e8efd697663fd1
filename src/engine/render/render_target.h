#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu_handle.h"
#include "engine/render/picture.h"

namespace engine {

/// A surface off the screen, with depth and stencil. It needs an open graphics context.
class RenderTarget final {
public:
    /// With `samples` it can be neither read nor copied before it is resolved. The driver may take another count.
    explicit RenderTarget(Vector2Int size, int samples = 0);

    Vector2Int Size() const { return _size; }
    /// Sends drawing here.
    void Bind() const;
    /// Sends drawing to the window again.
    static void BindWindow();
    Picture Read() const;
    /// Averages the samples into a plain surface of the same size, and leaves that one bound.
    void ResolveInto(const RenderTarget& plain) const;

private:
    Vector2Int _size;
    GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle _colors{GpuHandle::Kind::Renderbuffer};
    GpuHandle _depthAndStencil{GpuHandle::Kind::Renderbuffer};
};

}  // namespace engine
