#pragma once

#include "characters/boss/boss_state.h"
#include "characters/enemies/weapons/volley_timer.h"

// The boss's states that are an action each, and its last one.
namespace core::boss {

class IdleState final : public ActionState<IdleCycleAction> {
public:
    using ActionState::ActionState;
    void OnEnter() override { Stand(); }
    void FixedUpdate() override;
    void OnExit() override { Root->IdleCooldown().OnAction(); }
};

/// Strolls from one random point of the arena to the next, or without a fence around the target.
class WanderState final : public ActionState<WanderCycleAction> {
public:
    using ActionState::ActionState;
    void OnEnter() override;
    void FixedUpdate() override;

private:
    void ChoosePoint();

    Vector3 _currentTarget{0.f};
};

class WalkToPlayerState final : public ActionState<WalkToPlayerCycleAction> {
public:
    using ActionState::ActionState;
    void OnEnter() override { StartMoving(); }
    void FixedUpdate() override;
};

/// Stands and fires as often as the gun allows, for the action's whole time.
class ShootState final : public ActionState<ShootCycleAction> {
public:
    using ActionState::ActionState;
    void OnEnter() override;
    void FixedUpdate() override;
    void OnExit() override { _gun.StopAim(); }

private:
    EnemyGunBase& _gun = Root->GetGun(_cycleAction->GunId);
    VolleyTimer _volleys{_cycleAction->Animation, _gun.AimingDuration()};
};

class DeathState final : public BossState {
public:
    explicit DeathState(Ref<BossController> root) : BossState(root) {}
    void OnEnter() override;
};

}  // namespace core::boss
