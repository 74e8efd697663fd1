#pragma once

#include "frame/prelude.h"
#include "ui/render/material_instances.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace ui {

class CustomSpriteInfo;

/// Shows a `CustomSpriteInfo` through the `MeshRenderer` beside it. The shader gets the object's turn and scale as
/// "_OffsetTransform", and may get a random vector of the object's own, so that copies do not move in step.
class CustomSpriteRenderer final : public Component {
public:
    const std::shared_ptr<CustomSpriteInfo>& SpriteInfo() const { return _spriteInfo; }
    const std::shared_ptr<engine::Material>& Material() const { return _material; }
    bool UseRandomOffset() const { return _useRandomOffset; }
    ui::MaskInteraction MaskInteraction() const { return _maskInteraction; }

    void OnCreated() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    void SetMesh();
    void SetOffsetTransform();

    std::shared_ptr<CustomSpriteInfo> _spriteInfo;
    std::shared_ptr<engine::Material> _material;
    bool _useRandomOffset = false;
    ui::MaskInteraction _maskInteraction = ui::MaskInteraction::None;

    Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<const engine::Mesh> _mesh;  // the asset's, held while a copy of it is shown
    Quaternion _rotation;                       // as the shader last heard of them
    Vector3 _scale{0.f};
    ENGINE_FIELDS(CustomSpriteRenderer, Component, _spriteInfo, _material, _useRandomOffset, _maskInteraction)
};

}  // namespace ui
