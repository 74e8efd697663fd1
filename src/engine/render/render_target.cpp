/*
 * Wraps a framebuffer with one colour buffer and one buffer for depth and stencil. Creating,
 * reading and resolving all change the bound framebuffer and do not restore the earlier one, so a
 * caller that goes on drawing must bind its own target again.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <span>
#include <stdexcept>

namespace engine {

RenderTarget::RenderTarget(Vector2Int size, int samples) : _size(size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // The renderbuffers are attached to whichever framebuffer is bound, so this comes first.
    Bind();
    const auto attach = [&](const GpuHandle& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        // Asking for more samples than the driver's limit is an error: 8 wanted with a limit of 4
        // gives 4. Zero gives plain storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    attach(_colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot draw to a surface of {}x{} pixels", size.x, size.y));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
}

void RenderTarget::BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::ResolveInto(const RenderTarget& plain) const {
    Bind();
    // Bind set both the reading and the drawing side; this redirects only the drawing side.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain._framebuffer.Name());
    // The scissor would crop the copy. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    plain.Bind();
}

Picture RenderTarget::Read() const {
    Picture picture(_size.x, _size.y);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    for (PackedColor& pixel : std::span(picture.Data(), picture.Pixels().size())) {
        // The surface holds colours multiplied by alpha. Alpha 0 would divide by zero, and 255
        // changes nothing. Otherwise 64 at alpha 128 becomes 127, and 200 at alpha 100 would be
        // 510 and is capped at 255.
        if (pixel.A == 0 || pixel.A == 255) continue;
        const auto straight = [&](int channel) {
            return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.A, 255));
        };
        pixel = {straight(pixel.R), straight(pixel.G), straight(pixel.B), pixel.A};
    }
    return picture;
}

}  // namespace engine
