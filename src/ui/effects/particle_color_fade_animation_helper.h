#pragma once

#include "frame/prelude.h"

namespace engine {
class Renderer;
}

namespace ui {

/// Lets a clip tint all particles of the emitter beside it at once, by keying `m_color`.
class ParticleColorFadeAnimationHelper final : public Component {
public:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    Color m_color{0.5f, 0.5f, 0.5f, 0.5f};
    std::string colorName;  // the shader property; "_TintColor" when empty
    Ref<engine::Renderer> psr;
    ENGINE_FIELDS(ParticleColorFadeAnimationHelper, Component, m_color, colorName)
};

}  // namespace ui
