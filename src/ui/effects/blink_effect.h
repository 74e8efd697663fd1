#pragma once

#include "frame/prelude.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace ui {

/// Gives one renderer its own width for the glint that `Materials/Blink` sweeps across it.
class BlinkEffect final : public Component {
public:
    const std::shared_ptr<engine::Material>& SharedMaterial() const;

    void OnCreated() override;

private:
    Ref<engine::Renderer> _renderer;
    float _blinkWidth = 1.f;
    ENGINE_FIELDS(BlinkEffect, Component, _renderer, _blinkWidth)
};

}  // namespace ui
