/*
 * Maps character states to skeleton clips on two tracks and reports the end of a death through a
 * clip event. SetState changes the body track or starts an attack above it, and
 * HandleAnimationStateEvent later runs the callback that SetState stored.
 */
#include "characters/base/skeleton_character_animator.h"

#include "engine/animation/skeleton.h"
#include "engine/core/register.h"
#include "frame/services/log.h"

namespace core {

ENGINE_REGISTER(SkeletonCharacterAnimator)

namespace {

constexpr int BodyTrack = 0;
constexpr int AttackTrack = 1;

}  // namespace

void SkeletonCharacterAnimator::OnCreated() {
    _skeletonAnimator->EventFired.Add({this, &SkeletonCharacterAnimator::HandleAnimationStateEvent});
}

void SkeletonCharacterAnimator::SetState(CharacterAnimationState animationState, Callback<> completeCallback) {
    // Asking for the current state again neither restarts its clip nor stores the new callback.
    if (animationState == _currentState) return;
    OnAnimationComplete = std::move(completeCallback);
    _currentState = animationState;

    switch (animationState) {
        case CharacterAnimationState::Idle:
            _skeletonAnimator->Play(BodyTrack, _idleAnimationName, true);
            break;
        case CharacterAnimationState::Walk:
            _skeletonAnimator->Play(BodyTrack, _walkAnimationName, true).Speed = _walkAnimationSpeed;
            break;
        case CharacterAnimationState::Death:
            _skeletonAnimator->Play(BodyTrack, _deathAnimationName, false);
            break;
        case CharacterAnimationState::Attack:
            // The body track is left alone, so the previous idle or walk clip goes on underneath.
            SetShoot();
            break;
        default:
            break;
    }
}

void SkeletonCharacterAnimator::SetShoot(Callback<>) {
    _skeletonAnimator->Play(AttackTrack, _attackAnimationName, false);
}

void SkeletonCharacterAnimator::HandleAnimationStateEvent(const std::string& name) {
    utils::Log::Info("Event fired! {}", name);
    // The member is emptied before the call, so the callback runs once and may store a successor.
    if (name == _deathEventName) std::exchange(OnAnimationComplete, nullptr)();
}

}  // namespace core
