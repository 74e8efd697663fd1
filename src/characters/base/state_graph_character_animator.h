#pragma once

#include <string>

#include "characters/base/character_view.h"

namespace engine {
class StateGraph;
}

namespace core {

/// Plays a character's states by setting the triggers of a state graph.
class StateGraphCharacterAnimator final : public Component, public ICharacterAnimator {
public:
    static constexpr std::string_view IdleTrigger = "Idle";
    static constexpr std::string_view WalkTrigger = "Walk";
    static constexpr std::string_view DeathTrigger = "Die";
    /// Also the flag of a running shot.
    static constexpr std::string_view AttackTrigger = "Attack";
    static constexpr std::string_view Attack2Trigger = "Attack2";
    static constexpr std::string_view ShowTrigger = "Show";
    static constexpr std::string_view MoveSpeed = "MoveSpeed";

    void SetWalkAnimSpeed(float speed) override;
    /// A state that is asked for while the graph is inactive is lost. Without a graph nothing plays.
    void SetState(CharacterAnimationState animationState, Callback<> completeCallback = {}) override;
    void SetShoot(Callback<> completeCallback = {}) override;
    /// An empty callback leaves the stored one in place.
    void SetCallback(Callback<> completeCallback);
    /// For clip events; "Shoot" ends a shot.
    void AnimationCompleteHandler(const std::string& name);
    const Ref<engine::StateGraph>& Animator() const { return _animator; }

    /// A graph starts over when it is switched off, so the state that it was in counts no longer.
    void OnDisabled() override { _currentState = CharacterAnimationState::None; }

private:
    Ref<engine::StateGraph> _animator;

    CharacterAnimationState _currentState = CharacterAnimationState::None;
    Callback<> OnAnimationComplete;

    ENGINE_FIELDS(StateGraphCharacterAnimator, Component, _animator)
};

}  // namespace core
