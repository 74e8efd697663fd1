#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/vertex.h"

namespace engine {

class Material;
class Mesh;
class PropertyBlock;
class Texture;

/// Everything that geometry must share to be drawn in one call. What it points at has to live until the frame is drawn.
struct DrawState {
    const engine::Texture* Texture = nullptr;    // none: plain white
    const engine::Material* Material = nullptr;  // none: "Materials/Sprite"; text takes "Materials/Text"
    const PropertyBlock* Properties = nullptr;   // laid over the material's
    std::optional<Rect> Clip;                    // in the x and y of the vertices; for orthographic views
};

/// What a sorting group does to the look of its members.
struct Tone {
    PackedColor Tint = PackedWhite;
    PackedColor Fill{};
};

/// Takes one view's geometry back to front and merges it into as few draw calls as give the same picture: a piece joins
/// an earlier batch of its state unless something submitted in between covers the same part of the screen. Pieces
/// outside the view are dropped. The buffers are kept, so a steady frame allocates nothing.
class Batcher final {
public:
    /// One draw call: a run of triangles, or a mesh.
    struct Batch {
        DrawState State;
        std::vector<std::uint32_t> Indices;
        const engine::Mesh* Mesh = nullptr;
        Matrix4 MeshToWorld{1.f};
        Vertex MeshLook;  // the tint, fill, grey and glow of the whole mesh
    };

    /// Four vertices a quad, in order around it.
    void AddQuads(const DrawState& state, std::span<const Vertex> vertices);
    void AddTriangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// The same for vertices in an object's own space.
    void AddQuads(const DrawState& state, std::span<const Vertex> vertices, const Matrix4& toWorld);
    void AddTriangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Matrix4& toWorld);
    void AddMesh(const DrawState& state, const Mesh& mesh, const Matrix4& toWorld);

    /// An empty list to build geometry in; it is valid until the next call.
    std::vector<Vertex>& Scratch();
    /// The directions in the world of the screen's right and up, for geometry that faces the viewer.
    Vector3 ViewRight() const { return _viewRight; }
    Vector3 ViewUp() const { return _viewUp; }

    void Begin(const Matrix4& viewProjection, Vector3 viewRight, Vector3 viewUp, const Material& defaultMaterial);
    void SetTone(Tone tone) { _tone = tone; }
    const Matrix4& ViewProjection() const { return _viewProjection; }
    /// A clip rectangle in the view's own coordinates, which run from -1 to 1.
    Rect ProjectClip(const Rect& clip) const;
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    static constexpr int GridColumns = 32;
    static constexpr int GridRows = 64;
    /// A range of grid cells, both ends included.
    struct Cells {
        int Left = 0, Bottom = 0, Right = GridColumns - 1, Top = GridRows - 1;
    };

    DrawState Completed(DrawState state) const;
    void Append(std::span<const Vertex> vertices, const Matrix4& toWorld);
    void IndexQuads(const DrawState& state, std::size_t first);
    void IndexTriangles(const DrawState& state, std::size_t first, std::span<const std::uint32_t> indices);
    Batch* Place(const DrawState& state, std::size_t first);
    void ApplyLook(const DrawState& state, std::span<Vertex> vertices) const;
    std::optional<Cells> CellsUnder(std::span<const Vertex> vertices, const std::optional<Rect>& clip) const;
    Batch& Open(const DrawState& state);

    Matrix4 _viewProjection{1.f};
    Vector3 _viewRight{1.f, 0.f, 0.f};
    Vector3 _viewUp{0.f, 1.f, 0.f};
    const Material* _defaultMaterial = nullptr;
    Tone _tone;
    std::vector<Vertex> _vertices;
    std::vector<Vertex> _scratch;
    std::vector<Batch> _batches;  // the first _batchCount are in use; the rest keep their memory
    std::size_t _batchCount = 0;
    std::size_t _firstJoinable = 0;                                            // nothing moves ahead of a mesh
    std::array<std::array<std::uint32_t, GridColumns>, GridRows> _topBatch{};  // the last batch to touch each cell
};

}  // namespace engine
