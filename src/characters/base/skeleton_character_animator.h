#pragma once

#include <string>

#include "characters/base/character_view.h"

namespace engine {
class Skeleton;
}

namespace core {

/// Plays a character's states on a skeleton. An attack lies on a track of its own, over standing or walking.
class SkeletonCharacterAnimator final : public Component, public ICharacterAnimator {
public:
    /// Counts from the next switch to walking.
    void SetWalkAnimSpeed(float speed) override { _walkAnimationSpeed = speed; }
    /// The callback runs at the death clip's event, so only `Death` ever calls it.
    void SetState(CharacterAnimationState animationState, Callback<> completeCallback = {}) override;
    void SetShoot(Callback<> completeCallback = {}) override;

    void OnCreated() override;

private:
    void HandleAnimationStateEvent(const std::string& name);

    Ref<engine::Skeleton> _skeletonAnimator;
    std::string _deathAnimationName = "Death";
    std::string _idleAnimationName = "Idle";
    std::string _walkAnimationName = "Walk";
    std::string _attackAnimationName = "Attack";
    std::string _deathEventName = "Died";
    float _walkAnimationSpeed = 2.f;

    CharacterAnimationState _currentState = CharacterAnimationState::None;
    Callback<> OnAnimationComplete;

    ENGINE_FIELDS(SkeletonCharacterAnimator, Component, _skeletonAnimator, _deathAnimationName, _idleAnimationName,
                  _walkAnimationName, _attackAnimationName, _deathEventName, _walkAnimationSpeed)
};

}  // namespace core
