#pragma once

#include "frame/prelude.h"
#include "ui/render/material_instances.h"

namespace engine {
class Mesh;
struct MeshData;
struct Sprite;
}  // namespace engine

namespace ui {

/// A hand-made mesh for one sprite, with further values for the shader at each vertex. The sprite is stretched over the
/// box around the vertices. All who show it share one engine mesh, which goes with the last of them.
class CustomSpriteInfo final {
public:
    static constexpr int DynamicBatchingMaxVertices = 300;
    static constexpr int DynamicBatchingMaxVertexAttr = 900;

    /// One further channel: exactly one of the lists has an entry for each vertex.
    struct TexCoords {
        std::vector<Vector2> Uv2;
        std::vector<Vector3> Uv3;
        std::vector<engine::Vector4> Uv4;
        ENGINE_RECORD(TexCoords, Uv2, Uv3, Uv4)
    };
    struct Info {
        std::shared_ptr<const engine::Sprite> Sprite;
        int VerticesCount = 0;
        int TrianglesCount = 0;
    };

    /// Those who show the old mesh get the new one at once.
    void Set(std::shared_ptr<const engine::Sprite> sprite, int sourceTextureWidth, std::vector<Vector3> vertices,
             std::vector<engine::Vector4> boundsMask, std::vector<TexCoords> uv, std::vector<std::uint32_t> indices);
    Info GetInfo() const;
    bool IsValid() const;
    /// White without a sprite.
    const std::shared_ptr<engine::Texture>& Texture() const;

    /// Whether the mesh is small enough for each renderer to have a copy.
    bool IsSupportDynamicBatching(bool usingRandomOffsetVertexAttribute) const;
    static bool IsSupportDynamicBatching(int verticesCount, bool usingRandomOffsetVertexAttribute);

    /// None, after a logged error, for invalid data.
    std::shared_ptr<const engine::Mesh> GetMesh();
    /// The source itself or a variant of it. The variants for small meshes are shared by all assets.
    std::shared_ptr<engine::Material> GetMaterial(const std::shared_ptr<engine::Material>& source, bool useRandomOffset,
                                                  MaskInteraction maskInteraction);

    void OnFieldsSet();

private:
    engine::MeshData FillMesh() const;

    std::shared_ptr<const engine::Sprite> _sprite;
    int _sourceTextureWidth = 0;
    std::vector<Vector3> _vertices;
    std::vector<engine::Vector4> _boundsMask;
    std::vector<TexCoords> _additionalUv;
    std::vector<std::uint32_t> _indices;

    engine::Rect _bounds;
    std::weak_ptr<engine::Mesh> _mesh;
    std::vector<MaterialInstances> _materialsInstanced;
    ENGINE_RECORD(CustomSpriteInfo, _sprite, _sourceTextureWidth, _vertices, _boundsMask, _additionalUv, _indices)
};

}  // namespace ui
