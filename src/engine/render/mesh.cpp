/*
 * Keeps the lists of a mesh in memory and copies them to the graphics driver when it is first
 * drawn. SetData checks the lists, measures them and drops the layout; Submit finds the layout
 * gone and uploads again. The same happens after the context has closed, because the handle then
 * tests false.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/core/register.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// With 4 positions the indices may run from 0 to 3; a larger one would have the driver read past
// the buffers. A mesh with no entries at all passes.
bool IsConsistent(const MeshData& data) {
    const std::size_t count = data.Positions.size();
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == count; };
    return fits(data.Normals) && fits(data.Colors) && std::ranges::all_of(data.Channels, fits) &&
           data.Indices.size() % 3 == 0 && std::ranges::all_of(data.Indices, [&](auto index) { return index < count; });
}

template <class T>
GpuHandle FilledBuffer(GLenum target, const std::vector<T>& list) {
    GpuHandle buffer(GpuHandle::Kind::Buffer);
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(T)), list.data(), GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

ENGINE_REGISTER(Mesh)

void Mesh::SetData(MeshData data) {
    if (!IsConsistent(data)) throw std::invalid_argument("the lists of a mesh do not fit together");
    _data = std::move(data);
    // Starts from the first position and not from the origin, or a mesh between x = 5 and x = 7
    // would get a box that reaches back to 0.
    _bounds = {_data.Positions.empty() ? Vector3() : _data.Positions.front()};
    for (const Vector3& position : _data.Positions) _bounds.Encapsulate(position);
    _layout = {};
}

void Mesh::Submit() const {
    if (!_layout) Upload();
    glBindVertexArray(_layout.Name());
    // These values stand in for lists that are empty and so have no array enabled. They belong to
    // the context and not to the vertex array, so they are set for each draw.
    glVertexAttrib4f(static_cast<GLuint>(VertexInput::MeshColor), 1.f, 1.f, 1.f, 1.f);
    glVertexAttrib3f(static_cast<GLuint>(VertexInput::Normal), 0.f, 0.f, -1.f);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_data.Indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Mesh::Upload() const {
    _layout = GpuHandle(GpuHandle::Kind::VertexArray);
    glBindVertexArray(_layout.Name());
    _buffers.clear();
    // The vertex array remembers the index buffer bound while it is current, so it has to be bound
    // before this.
    _buffers.push_back(FilledBuffer(GL_ELEMENT_ARRAY_BUFFER, _data.Indices));

    const auto feed = [&](VertexInput input, const auto& list, GLint size, GLenum type) {
        if (list.empty()) return;
        _buffers.push_back(FilledBuffer(GL_ARRAY_BUFFER, list));
        glEnableVertexAttribArray(static_cast<GLuint>(input));
        // Only the colours are not floats; they are normalized, so that a byte of 255 reaches the
        // shader as 1.
        glVertexAttribPointer(static_cast<GLuint>(input), size, type, type != GL_FLOAT, 0, nullptr);
    };
    feed(VertexInput::Position, _data.Positions, 3, GL_FLOAT);
    feed(VertexInput::Normal, _data.Normals, 3, GL_FLOAT);
    feed(VertexInput::MeshColor, _data.Colors, 4, GL_UNSIGNED_BYTE);
    feed(VertexInput::Uv, _data.Channels[0], 4, GL_FLOAT);
    for (unsigned channel = 1; channel < _data.Channels.size(); ++channel) {
        // Channel 0 went to Uv above, so channel 1 goes to Channel1 itself and channel 7 to the
        // input 6 places after it.
        feed(VertexInput{static_cast<unsigned>(VertexInput::Channel1) + channel - 1}, _data.Channels[channel], 4,
             GL_FLOAT);
    }
}

}  // namespace engine
