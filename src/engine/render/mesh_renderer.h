#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace engine {

/// Shows a mesh. Without a material it is flat and unlit; scenery takes "Materials/Lit".
class MeshRenderer final : public Renderer {
public:
    const std::shared_ptr<const engine::Mesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const engine::Mesh> mesh) { _mesh = std::move(mesh); }

    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;

private:
    std::shared_ptr<const engine::Mesh> _mesh;
    ENGINE_FIELDS(MeshRenderer, Renderer, _mesh)
};

}  // namespace engine
