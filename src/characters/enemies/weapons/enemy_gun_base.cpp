/*
 * Holds what enemy guns share: ammunition, cooldown, damage and the pooled indicators shown while
 * aiming. Initialize binds the gun to its enemy and must come before aiming or shooting, since
 * positions and damage depend on it. Aim and Shoot do the common bookkeeping, then hand over to
 * AimingStart and ShootInternal of the concrete gun. Indicators belong to the gun until StopAim or
 * a new spawn returns them.
 */
#include "characters/enemies/weapons/enemy_gun_base.h"

#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "characters/base/fx/aim_line_fx.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(EnemyGunBase)

namespace {

constexpr Vector3 OutOfSight{-10000.f, -1000.f, 0.f};
/// Room for the target's own body.
constexpr float TargetRadius = 0.5f;

template <class T>
void ReturnAll(std::vector<Ref<T>>& indicators) {
    for (const Ref<T>& indicator : indicators) {
        if (indicator) indicator->ReturnToCache();
    }
    // Emptied so that a later clear can't return the same indicators twice.
    indicators.clear();
}

}  // namespace

void EnemyGunBase::Initialize(Ref<EnemyControllerBase> rootEnemy, Ref<SceneObject> rootTransform) {
    StopAim();
    _rootEnemy = rootEnemy;
    RootTransform = rootTransform ? rootTransform : rootEnemy->Node();
    // Worked out once here, so the damage stays the same until the next Initialize.
    _shootDamage =
        static_cast<float>(Core::Instance().EnemyDifficultyManager().CalculateAttack(rootEnemy->ID, _shootDamageBase));
    Reload();
}

void EnemyGunBase::Aim() {
    // Repeated calls during one aim do nothing, so the indicators are spawned once.
    if (!std::exchange(_aiming, true)) AimingStart();
}

void EnemyGunBase::StopAim() {
    _aiming = false;
    ClearAimLineFx();
    ClearAimZoneFx();
}

void EnemyGunBase::Shoot() {
    // Nothing is checked here; the caller asks CanShootNow first if it cares. An unlimited gun
    // counts down too, but IsUnlimited reads _bulletsCount, which stays negative.
    --_bulletsCountLeft;
    _shootCooldown.OnAction();
    ShootInternal();
}

bool EnemyGunBase::CanReachFrom(float bodyRadius) const {
    // The comparison is strict: with a body radius of 1, a distance of 1.5 is still too short.
    return _bulletsCount != 0 && _shootDistance > bodyRadius + TargetRadius;
}

Vector3 EnemyGunBase::MuzzlePosition() const {
    return (BulletSpawnLocator ? BulletSpawnLocator : RootTransform)->Position();
}

Vector3 EnemyGunBase::TargetPosition(bool accurate) const {
    return _rootEnemy->Target().GetPosition(_rootEnemy->Position(), accurate);
}

void EnemyGunBase::SpawnAimLineFx(int count) {
    ClearAimLineFx();
    for (int i = 0; i < count; ++i) {
        _aimLineFx.push_back(Core::Instance().PoolingManager().Take<AimLineFx>("Core/Fx/EnemyShootingAimLine"));
        // Parked far away until the first AimingUpdate places it, so the line doesn't show at a
        // stale spot.
        _aimLineFx.back()->SetPointsPositions(OutOfSight, OutOfSight);
    }
}

void EnemyGunBase::SpawnAimZoneFx(int count) {
    ClearAimZoneFx();
    for (int i = 0; i < count; ++i) {
        _aimZoneFx.push_back(Core::Instance().PoolingManager().Take(DangerZoneKey, /*deactivated=*/true));
    }
}

AimLineFx& EnemyGunBase::GetAimLineFx(int index) const {
    // An index out of range throws; a negative one turns into a huge size and throws as well.
    return *_aimLineFx.at(static_cast<std::size_t>(index));
}

pooling::ReusableObject& EnemyGunBase::GetAimZoneFx(int index) const {
    return *_aimZoneFx.at(static_cast<std::size_t>(index));
}

void EnemyGunBase::ClearAimLineFx() {
    ReturnAll(_aimLineFx);
}

void EnemyGunBase::ClearAimZoneFx() {
    ReturnAll(_aimZoneFx);
}

}  // namespace core
