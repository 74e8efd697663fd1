/*
 * Carries out a boss's simple actions, mostly by comparing the time spent in the state with the
 * action's duration. Moving states steer afresh on every fixed step, and the shooting state passes
 * its steps to a volley timer.
 */
#include "characters/boss/basic_states.h"

#include "characters/base/fx/aim_line_fx.h"

namespace core::boss {

namespace {

constexpr float OpenWanderRadius = 5.f;
// Compared with a squared length, so a point counts as reached within about 0.45.
constexpr float SqrArrivalDistance = 0.2f;

}  // namespace

void IdleState::FixedUpdate() {
    if (TimeSpent() > _cycleAction->Duration) Finish();
}

void WanderState::OnEnter() {
    StartMoving();
    ChoosePoint();
}

void WanderState::FixedUpdate() {
    const Vector3 direction = _currentTarget - Root->Position();
    MoveAlong(direction);
    // Arrival only picks another point; the duration alone ends the state.
    if (engine::SquaredLength(direction) <= SqrArrivalDistance) ChoosePoint();
    if (TimeSpent() > _cycleAction->Duration) Finish();
}

void WanderState::ChoosePoint() {
    const auto area = FencedArea();
    _currentTarget = area ? RandomPointIn(*area) : RandomPointAround(TargetPosition(), OpenWanderRadius);
}

void WalkToPlayerState::FixedUpdate() {
    const Vector3 direction = TargetPosition() - Root->Position();
    MoveAlong(direction);
    const float reach = _cycleAction->MinDistanceToPlayer;
    if (TimeSpent() > _cycleAction->Duration || engine::SquaredLength(direction) <= reach * reach) {
        Finish();
    }
}

void ShootState::OnEnter() {
    Stand();
    _gun.Aim();
}

void ShootState::FixedUpdate() {
    if (!_gun.IsEnoughBullets()) _gun.StopAim();
    if (TimeSpent() > _cycleAction->Duration) {
        // Refills the gun on the way out, so that the next shooting action does not start with an
        // empty one.
        _gun.Reload();
        Finish();
    } else {
        _volleys.FixedUpdate(*Root, _gun);
    }
}

void DeathState::OnEnter() {
    Root->Animator().SetState(CharacterAnimationState::Death);
    // Clearing the reference as the line goes back keeps it from being returned twice.
    if (const auto line = std::exchange(Root->AimLineInst, nullptr)) line->ReturnToCache();
}

}  // namespace core::boss
