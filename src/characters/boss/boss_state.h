#pragma once

#include <optional>

#include "characters/boss/boss_controller.h"
#include "characters/boss/enemy_cycle_action_base.h"

namespace core::boss {

/// The moves that all of a boss's states are made of.
class BossState : public EnemyStateBase<BossController> {
protected:
    using EnemyStateBase::EnemyStateBase;

    /// These two set the body's mass and the animation.
    void Stand(CharacterAnimationState animation = CharacterAnimationState::Idle) const;
    void StartMoving(CharacterAnimationState animation = CharacterAnimationState::Walk) const;
    /// Pushes the boss that way, at its speed, for one physics step.
    void MoveAlong(Vector3 direction) const;
    Vector3 TargetPosition() const;
    /// Hands the boss back to the choice of its next action.
    void Finish() const;

    /// The part of the arena that is fit to stand in. There is none outside a fenced fight.
    static std::optional<engine::Bounds> FencedArea();
    static Vector3 RandomPointIn(const engine::Bounds& area);
    static Vector3 RandomPointAround(Vector3 center, float radius);
};

/// A state that performs one action of the cycle, or a part of one.
template <class Action>
class ActionState : public BossState {
public:
    ActionState(Ref<BossController> root, std::shared_ptr<const Action> action)
        : BossState(root), _cycleAction(std::move(action)) {}

protected:
    const std::shared_ptr<const Action> _cycleAction;
};

}  // namespace core::boss
