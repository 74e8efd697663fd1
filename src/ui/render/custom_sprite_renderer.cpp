/*
 * Sets up the neighbouring `MeshRenderer` on creation, with the mesh and material of the
 * `CustomSpriteInfo`, and afterwards only keeps the turn and scale up to date. The random vector
 * goes one of two ways. With an instanced material it is a property of the renderer, so the mesh
 * stays shared; otherwise it is written into a private copy of the mesh.
 */
#include "ui/render/custom_sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/register.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "ui/effects/cosmetic_random.h"
#include "ui/render/custom_sprite_info.h"

namespace ui {
namespace {

const engine::PropertyId OffsetTransform("_OffsetTransform");

engine::Vector4 RandomOffset() {
    return engine::Vector4{CosmeticRandom(), CosmeticRandom(), CosmeticRandom(), CosmeticRandom()} * 100.f;
}

std::shared_ptr<const engine::Mesh> Randomized(const engine::Mesh& mesh) {
    engine::MeshData data = mesh.Data();
    // One vector for the whole object, repeated at each vertex.
    data.Channels[2].assign(data.Positions.size(), RandomOffset());
    return std::make_shared<engine::Mesh>(std::move(data));
}

}  // namespace

ENGINE_REGISTER(CustomSpriteRenderer)

void CustomSpriteRenderer::OnCreated() {
    _meshRenderer = Node().Get<engine::MeshRenderer>();
    _meshRenderer->SetMaterial(_material);
    // Must come before `SetMesh` and `SetOffsetTransform`, whose properties it would wipe.
    _meshRenderer->Properties().Clear();
    if (_spriteInfo) SetMesh();
    SetOffsetTransform();
}

void CustomSpriteRenderer::SetMesh() {
    _mesh = _spriteInfo->GetMesh();
    std::shared_ptr<const engine::Mesh> mesh = _mesh;
    const auto material = _spriteInfo->GetMaterial(_material, _useRandomOffset, _maskInteraction);
    if (_useRandomOffset && material && material->HasKeyword(MaterialInstances::InstancedKeyword)) {
        _meshRenderer->Properties().SetVector("_RandomOffset", RandomOffset());
    } else {
        // Variants shared between assets hold no texture of their own, so the renderer supplies
        // it.
        _meshRenderer->Properties().SetTexture("_MainTex", _spriteInfo->Texture());
        if (_useRandomOffset && mesh) mesh = Randomized(*mesh);
    }
    _meshRenderer->SetMaterial(material);
    _meshRenderer->SetMesh(std::move(mesh));
}

void CustomSpriteRenderer::OnLateUpdate() {
    // The dot product of two unit rotations is the cosine of half the angle between them, so this
    // passes over turns below about 0.16 degrees. The comparison is with the last values sent, so
    // slow drift adds up and is not lost.
    const bool turned = glm::dot(Node().Rotation(), _rotation) <= 0.999999f;
    if (turned || engine::SquaredLength(Node().WorldScale() - _scale) >= 1e-10f) SetOffsetTransform();
}

void CustomSpriteRenderer::SetOffsetTransform() {
    _rotation = Node().Rotation();
    _scale = Node().WorldScale();
    _meshRenderer->Properties().SetMatrix(OffsetTransform, glm::scale(glm::mat4_cast(_rotation), _scale));
}

void CustomSpriteRenderer::OnDestroyed() {
    if (!_meshRenderer) return;
    _meshRenderer->SetMesh(nullptr);
    _meshRenderer->SetMaterial(nullptr);
    _mesh = nullptr;
    _meshRenderer->Properties().Clear();
}

}  // namespace ui
