/*
 * Draws batches through OpenGL ES. The constructor records the vertex layout and the state that
 * stays fixed, Begin clears the surface and sets the clock values, and each Paint uploads the
 * vertices and indices of a batcher at once and then walks its batches in order. Clip, blending
 * and stencil are set anew for each batch, because the driver keeps its state from one call to the
 * next. Clears obey that state too, so the methods that clear depend on what the last Paint left
 * behind.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

const PropertyId TimeId("u_time");
const PropertyId UnscaledTimeId("u_unscaledTime");
const PropertyId ScreenSizeId("u_screenSize");
const PropertyId ViewProjectionId("u_viewProjection");
const PropertyId ToWorldId("u_toWorld");
const PropertyId NormalToWorldId("u_normalToWorld");
// The stencil values are read from a material's properties; the names above are filled in by the
// painter.
const PropertyId StencilId("_Stencil");
const PropertyId StencilCompareId("_StencilComp");
const PropertyId StencilWriteId("_StencilWrite");

bool painterExists = false;

/// The driver takes offsets into the bound buffer as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// The layout remembers the buffer that is bound at this moment, so the vertex buffer has to be
// bound first. Bytes are normalised: 255 arrives in the shader as 1.
void Feed(VertexInput input, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(static_cast<GLuint>(input));
    glVertexAttribPointer(static_cast<GLuint>(input), size, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

// The driver uses this value where the bound layout has no array enabled for the input. Dividing
// by 255 matches the normalised bytes of Feed.
void SetConstant(VertexInput input, PackedColor bytes) {
    const Vector4 value = Vector4(bytes.R, bytes.G, bytes.B, bytes.A) / 255.f;
    glVertexAttrib4fv(static_cast<GLuint>(input), &value.x);
}

void ClearColors(Color color) {
    // Colours are multiplied by their alpha, as the blend function expects: red at half alpha
    // becomes (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

int StencilComparisonOf(const Material& material) {
    return RoundToInt(material.Properties.GetFloat(StencilCompareId));
}

void ApplyStencil(const Material& material) {
    const int comparison = StencilComparisonOf(material);
    Switch(GL_STENCIL_TEST, comparison > 0);
    if (comparison <= 0) return;
    // The driver numbers its comparisons in the same order.
    glStencilFunc(GL_NEVER + std::min(comparison, 8) - 1, RoundToInt(material.Properties.GetFloat(StencilId)), 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, material.Properties.GetFloat(StencilWriteId) != 0.f ? GL_REPLACE : GL_KEEP);
}

// Only opaque batches write depth; the others are still tested against it. A hidden batch writes
// neither colour nor depth, so all it can leave is a mark in the stencil.
void ApplyBlend(BlendMode blend) {
    const GLboolean writesColors = blend != BlendMode::Hidden;
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    glDepthMask(blend == BlendMode::Opaque);
    glColorMask(writesColors, writesColors, writesColors, writesColors);
}

/// A flat view needs neither depth nor stencil, and a software renderer is glad to skip them.
void PrepareDepthAndStencil(std::span<const Batcher::Batch> batches) {
    GLbitfield buffers = 0;
    for (const Batcher::Batch& batch : batches) {
        if (batch.State.Material->Blend == BlendMode::Opaque) buffers |= GL_DEPTH_BUFFER_BIT;
        if (StencilComparisonOf(*batch.State.Material) > 0) buffers |= GL_STENCIL_BUFFER_BIT;
    }
    Switch(GL_DEPTH_TEST, (buffers & GL_DEPTH_BUFFER_BIT) != 0);
    // A clear obeys the scissor and the depth mask, and an earlier Paint leaves the mask off.
    // Without these two lines old depths could survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (buffers != 0) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

Painter::Painter() {
    painterExists = true;
    // The layout comes first, since the index buffer and the inputs bound after it are recorded in
    // it.
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
    Feed(VertexInput::Position, 3, GL_FLOAT, offsetof(Vertex, Position));
    Feed(VertexInput::Uv, 2, GL_FLOAT, offsetof(Vertex, Uv));
    Feed(VertexInput::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    Feed(VertexInput::Fill, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Fill));
    Feed(VertexInput::Style, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Gray));
    Feed(VertexInput::Local, 2, GL_FLOAT, offsetof(Vertex, Local));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Painter::~Painter() {
    painterExists = false;
    // The body of a destructor runs before the members go, so this happens while the painter's own
    // handles still exist.
    GpuHandle::ForgetAll();
}

bool Painter::Exists() {
    return painterExists;
}

void Painter::Begin(const PixelRect& view, Color around) {
    SetView(view);
    _drawCalls = 0;
    _builtIns.SetFloat(TimeId, Clock::Now());
    _builtIns.SetFloat(UnscaledTimeId, Clock::UnscaledNow());
    _builtIns.SetVector(ScreenSizeId, {view.Width, view.Height, 0.f, 0.f});
    // The last batch may have left its clip on, which would keep the colour from the rest of the
    // surface.
    glDisable(GL_SCISSOR_TEST);
    ClearColors(around);
}

void Painter::SetView(const PixelRect& view) {
    _view = view;
    glViewport(view.X, view.Y, view.Width, view.Height);
}

void Painter::Clear(Color color) {
    Switch(GL_SCISSOR_TEST, _view.X > 0);
    glScissor(_view.X, _view.Y, _view.Width, _view.Height);
    ClearColors(color);
}

void Painter::Paint(const Batcher& batcher) {
    if (batcher.Batches().empty()) return;
    _builtIns.SetMatrix(ViewProjectionId, batcher.ViewProjection());
    PrepareDepthAndStencil(batcher.Batches());
    Upload(batcher);

    std::size_t firstIndex = 0;
    for (const Batcher::Batch& batch : batcher.Batches()) {
        Clip(batcher, batch.State.Clip);
        ApplyBlend(batch.State.Material->Blend);
        ApplyStencil(*batch.State.Material);
        if (batch.Mesh) {
            PaintMesh(batch);
        } else if (UseShader(batch.State, false)) {
            // A mesh drawn before may have bound another layout.
            glBindVertexArray(_layout.Name());
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices.size()), GL_UNSIGNED_INT,
                           Offset(firstIndex * sizeof(std::uint32_t)));
        }
        // Moves on even when nothing was drawn, since Upload has laid the indices of all batches
        // end to end. After a batch of 6 indices the next begins at byte 24.
        firstIndex += batch.Indices.size();
        ++_drawCalls;
    }
    // Opens the colour mask again; after a hidden batch the next clear would otherwise change no
    // colours.
    ApplyBlend(BlendMode::Alpha);
}

void Painter::Finish() {
    glFinish();
}

void Painter::Upload(const Batcher& batcher) {
    _indices.clear();
    // Indices are copied unchanged, so they must already count from the start of the batcher's
    // whole vertex list.
    for (const Batcher::Batch& batch : batcher.Batches()) {
        _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
    }
    const auto fill = [](GLenum target, auto list) {
        glBufferData(target, static_cast<GLsizeiptr>(list.size_bytes()), list.data(), GL_STREAM_DRAW);
    };
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    fill(GL_ARRAY_BUFFER, batcher.Vertices());
    fill(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices));
}

void Painter::Clip(const Batcher& batcher, const std::optional<Rect>& clip) const {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixels = [&](Vector2 point) {
        // In a view 800 wide, x = -0.5 lands on pixel 200. The clamp makes a clip that lies wholly
        // outside the view empty.
        return Vector2Int(glm::round((glm::clamp(point, -1.f, 1.f) + 1.f) / 2.f * Vector2(_view.Width, _view.Height)));
    };
    const Rect shown = batcher.ProjectClip(*clip);
    const Vector2Int min = toPixels(shown.Min());
    const Vector2Int size = toPixels(shown.Max()) - min;
    glScissor(_view.X + min.x, _view.Y + min.y, size.x, size.y);
}

void Painter::PaintMesh(const Batcher::Batch& batch) {
    _builtIns.SetMatrix(ToWorldId, batch.MeshToWorld);
    // The inverse transpose keeps normals at right angles to their faces when the scale is uneven.
    _builtIns.SetMatrix(NormalToWorldId, glm::transpose(glm::inverse(batch.MeshToWorld)));
    if (!UseShader(batch.State, true)) return;

    SetConstant(VertexInput::Tint, batch.MeshLook.Tint);
    SetConstant(VertexInput::Fill, batch.MeshLook.Fill);
    SetConstant(VertexInput::Style, {batch.MeshLook.Gray, batch.MeshLook.Glow});
    Switch(GL_CULL_FACE, batch.State.Material->Blend == BlendMode::Opaque);
    // Front faces run clockwise, and a mirroring matrix turns that round.
    glFrontFace(glm::determinant(batch.MeshToWorld) < 0.f ? GL_CCW : GL_CW);
    batch.Mesh->Submit();
    // The batcher's own triangles are drawn without culling, and Paint does not reset it for them.
    glDisable(GL_CULL_FACE);
}

bool Painter::UseShader(const DrawState& state, bool forMesh) const {
    const Material& material = *state.Material;
    return material.Shader &&
           material.Shader->Use(material, forMesh, {&_builtIns, state.Properties, &material.Properties}, state.Texture);
}

}  // namespace engine
