/*
 * Passes a mesh and its node's matrix to the batcher. Nothing is drawn without a mesh or indices,
 * and without a mesh the bounds are a default Bounds, transformed by the node.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/register.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(MeshRenderer)

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(_mesh ? _mesh->LocalBounds() : Bounds(), Node().LocalToWorld());
}

void MeshRenderer::Draw(Batcher& batcher) {
    if (_mesh && !_mesh->Data().Indices.empty()) batcher.AddMesh(StateWith(nullptr), *_mesh, Node().LocalToWorld());
}

}  // namespace engine
