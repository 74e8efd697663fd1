/*
 * Turns state requests into triggers on a graph and waits for clip events to report completion.
 * SetState and SetShoot share one stored callback, which AnimationCompleteHandler takes out and
 * runs. A shot is tracked by a flag on the graph and not by the current state.
 */
#include "characters/base/state_graph_character_animator.h"

#include "engine/animation/state_graph.h"
#include "engine/core/register.h"
#include "frame/services/log.h"

namespace core {

ENGINE_REGISTER(StateGraphCharacterAnimator)
ENGINE_OPERATION(StateGraphCharacterAnimator, AnimationCompleteHandler)

namespace {

// A state without a trigger yields nullopt; SetState still records it but leaves the graph alone.
std::optional<std::string_view> TriggerOf(CharacterAnimationState state) {
    switch (state) {
        case CharacterAnimationState::Idle:
            return StateGraphCharacterAnimator::IdleTrigger;
        case CharacterAnimationState::Walk:
            return StateGraphCharacterAnimator::WalkTrigger;
        case CharacterAnimationState::Death:
            return StateGraphCharacterAnimator::DeathTrigger;
        case CharacterAnimationState::Attack:
            return StateGraphCharacterAnimator::AttackTrigger;
        case CharacterAnimationState::Attack2:
            return StateGraphCharacterAnimator::Attack2Trigger;
        case CharacterAnimationState::Show:
            return StateGraphCharacterAnimator::ShowTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace

void StateGraphCharacterAnimator::SetWalkAnimSpeed(float speed) {
    if (_animator) _animator->SetFloat(MoveSpeed, speed);
}

void StateGraphCharacterAnimator::SetState(CharacterAnimationState animationState, Callback<> completeCallback) {
    utils::Log::Info("Animator {}", engine::EnumName(animationState));
    // A refused request does not change the current state, so the same state can be asked for
    // again once the graph is active.
    if (!_animator || !_animator->IsActiveAndEnabled() || animationState == _currentState) return;
    _currentState = animationState;
    SetCallback(std::move(completeCallback));
    if (const auto trigger = TriggerOf(animationState)) _animator->SetTrigger(*trigger);
}

void StateGraphCharacterAnimator::SetShoot(Callback<> completeCallback) {
    // While a shot is running, another one is dropped together with its callback.
    if (!_animator || _animator->GetBool(AttackTrigger)) return;
    _animator->SetBool(AttackTrigger, true);
    SetCallback(std::move(completeCallback));
}

void StateGraphCharacterAnimator::SetCallback(Callback<> completeCallback) {
    if (completeCallback) OnAnimationComplete = std::move(completeCallback);
}

void StateGraphCharacterAnimator::AnimationCompleteHandler(const std::string& name) {
    // The flag is lowered before the callback runs, so that the callback can start the next shot
    // at once.
    if (name == "Shoot" && _animator) _animator->SetBool(AttackTrigger, false);
    std::exchange(OnAnimationComplete, nullptr)();
}

}  // namespace core
