#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_handle.h"
#include "engine/render/mesh_part.h"
#include "engine/render/vertex.h"

namespace engine {

/// Triangles and their vertices. Every list but Positions is either empty or has one entry for each position. Seen from
/// the front, a triangle runs clockwise.
struct MeshData {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<PackedColor> Colors;
    std::array<std::vector<Vector4>, 8> Channels;  // the first holds the texture coordinates
    std::vector<std::uint32_t> Indices;
};

/// Geometry that stays with the graphics driver and takes a draw call of its own. It is built by code, or put together
/// from the parts that its file lists.
class Mesh final {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    const MeshData& Data() const { return _data; }
    /// Throws when the lists do not fit together.
    void SetData(MeshData data);
    const Bounds& LocalBounds() const { return _bounds; }

    /// Draws with the current shader.
    void Submit() const;

    void OnFieldsSet() { SetData(Assemble(Parts, OutlineColor)); }

    std::vector<MeshPart> Parts;
    Color OutlineColor = Color::Black;

private:
    void Upload() const;

    MeshData _data;
    Bounds _bounds;
    mutable GpuHandle _layout;
    mutable std::vector<GpuHandle> _buffers;
    ENGINE_RECORD(Mesh, Parts, OutlineColor)
};

}  // namespace engine
