/*
 * Looks up a state's animation by name and switches to it, keeping the callback for its
 * completion.
 */
#include "characters/base/sprite_character_animator.h"

#include "engine/core/register.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace core {

ENGINE_REGISTER(SpriteCharacterAnimator)

void SpriteCharacterAnimator::SetState(CharacterAnimationState animationState, Callback<> completeCallback) {
    const std::string* name = _animationNames.TryGet(animationState);
    // Returning here leaves both the running animation and its callback untouched. An attack
    // without an animation therefore changes nothing.
    if (!name) return;
    OnAnimationComplete = std::move(completeCallback);
    SwitchAnimation(*name);
}

void SpriteCharacterAnimator::SetShoot(Callback<>) {
    SetState(CharacterAnimationState::Attack, {this, [this] { SetState(CharacterAnimationState::Walk); }});
}

}  // namespace core
