/*
 * Writes the colour to the emitter's shader property at every update, so a change to the field
 * shows at once. Enabling must come first, since it fetches the emitter.
 */
#include "ui/effects/particle_color_fade_animation_helper.h"

#include "engine/core/register.h"
#include "engine/render/particle_emitter.h"

namespace ui {

using engine::PropertyId;

ENGINE_REGISTER(ParticleColorFadeAnimationHelper, "Effects.Effects.ParticleColorFadeAnimationHelper")

void ParticleColorFadeAnimationHelper::OnEnabled() {
    psr = Node().Get<engine::ParticleEmitter>();
}

void ParticleColorFadeAnimationHelper::OnUpdate() {
    psr->Properties().SetColor(colorName.empty() ? PropertyId::TintColor : PropertyId(colorName), m_color);
}

}  // namespace ui
