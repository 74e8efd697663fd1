#pragma once

#include <string>

#include "characters/base/character_view.h"
#include "engine/core/ordered_map.h"
#include "ui/effects/sprite_animator.h"

namespace core {

/// Plays a character's states frame by frame. A state that has no animation is ignored.
class SpriteCharacterAnimator final : public ui::SpriteAnimator, public ICharacterAnimator {
public:
    void SetWalkAnimSpeed(float speed) override { SetAnimationSpeedMult(speed); }
    void SetState(CharacterAnimationState animationState, Callback<> completeCallback = {}) override;
    /// Attacks once and walks on.
    void SetShoot(Callback<> completeCallback = {}) override;

private:
    OrderedMap<CharacterAnimationState, std::string> _animationNames;

    ENGINE_FIELDS(SpriteCharacterAnimator, ui::SpriteAnimator, _animationNames)
};

}  // namespace core
