#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu_handle.h"
#include "engine/render/picture.h"

namespace engine {

/// A surface off the screen, with depth and stencil. It needs an open graphics context.
class RenderTarget final {
public:
    explicit RenderTarget(Vector2Int size);

    Vector2Int Size() const { return _size; }
    /// Sends drawing here.
    void Bind() const;
    /// Sends drawing to the window again.
    static void BindWindow();
    Picture Read() const;

private:
    Vector2Int _size;
    GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle _colors{GpuHandle::Kind::Renderbuffer};
    GpuHandle _depthAndStencil{GpuHandle::Kind::Renderbuffer};
};

}  // namespace engine
