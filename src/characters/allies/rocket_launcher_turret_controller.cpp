/*
 * Keeps a turret's skeleton in step with whether it is off, unfolding, idle or attacking. The base
 * class calls OnActivation and OnDeactivation, while SetAttackState picks the loop that
 * LoopAnimation returns. Shots play on a higher track, over the state's clip.
 */
#include "characters/allies/rocket_launcher_turret_controller.h"

#include "engine/animation/skeleton.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(RocketLauncherTurretController)

namespace {

enum Track { StateTrack, SalvoTrack };

}  // namespace

void RocketLauncherTurretController::OnEnabled() {
    TurretController::OnEnabled();
    ResetSkeleton();
}

Task<> RocketLauncherTurretController::InitializeInternal(EnemySpawnData spawnData) {
    _attackState = false;
    // An inactive turret is skipped here, because OnEnabled resets the skeleton later.
    if (IsActiveAndEnabled()) ResetSkeleton();
    return TurretController::InitializeInternal(std::move(spawnData));
}

void RocketLauncherTurretController::ResetSkeleton() {
    _turretSkeleton->Reset();
    _turretSkeleton->Play(StateTrack, _turretInactiveAnimation, true);
}

void RocketLauncherTurretController::SetAttackState(bool value) {
    // The value is stored even while the turret is off, so that the next OnActivation queues the
    // matching loop.
    if (std::exchange(_attackState, value) == value || !Activated()) return;
    // This is a copy, since OnActivation restarts the track and its time would be lost.
    const engine::Playhead shown = _turretSkeleton->Current(StateTrack);
    if (!ActivationCompleted() && shown.Clip && shown.Clip->Name == _turretActivateAnimation) {
        // It goes on unfolding, and only what follows changes.
        OnActivation();
        _turretSkeleton->Current(StateTrack).Time = shown.Time;
    } else {
        _turretSkeleton->Play(StateTrack, LoopAnimation(), true);
    }
}

void RocketLauncherTurretController::OnActivation() {
    PlayTransition(StateTrack, _turretActivateAnimation, LoopAnimation());
}

void RocketLauncherTurretController::OnDeactivation() {
    // Cleared so that the next activation starts with the idle loop unless SetAttackState is
    // called before it.
    _attackState = false;
    PlayTransition(StateTrack, _turretDeactivationAnimation, _turretInactiveAnimation);
}

void RocketLauncherTurretController::PlayShootAnimation() {
    PlayShot(SalvoTrack, _turretShootAnimationTimeScale);
}

int RocketLauncherTurretController::GetShootPositionsCount(SkillId) const {
    return static_cast<int>(_bulletPivots.size());
}

Ref<SceneObject> RocketLauncherTurretController::GetShootPosition(SkillId, int index) const {
    // An index outside the list gives null.
    return index >= 0 && index < std::ssize(_bulletPivots) ? _bulletPivots[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace core
