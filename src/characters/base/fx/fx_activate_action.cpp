/*
 * Starts the parts of an effect: each action passes Execute on to the components it refers to. An
 * empty trail list does nothing, while the animation and particle actions need their reference
 * set.
 */
#include "characters/base/fx/fx_activate_action.h"

#include "engine/animation/clip_player.h"
#include "engine/core/register.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"

namespace core {

ENGINE_REGISTER(FxActivateActionBase)
ENGINE_REGISTER(FxActivateAction_ClearTrails)
ENGINE_REGISTER(FxActivateAction_PlayAnimationL)
ENGINE_REGISTER(FxActivateAction_PlayParticles)

void FxActivateAction_ClearTrails::Execute() {
    for (const auto& trail : _trails) trail->Clear();
}

void FxActivateAction_PlayAnimationL::Execute() {
    _animation->Play();
}

void FxActivateAction_PlayParticles::Execute() {
    _particleSystem->Play();
}

}  // namespace core
