#pragma once

#include <string>
#include <vector>

#include "battle/utils/cooldown_timer.h"
#include "frame/prelude.h"

namespace pooling {
class ReusableObject;
}

namespace core {

class AimLineFx;
class EnemyControllerBase;

/// Shows where an enemy is about to shoot, and fires one volley. It has no clock: its owner says when to aim and when
/// to fire, and calls `AimingUpdate` in every frame while it aims.
class EnemyGunBase {
public:
    /// Covers a circle of radius 1.
    static constexpr std::string_view DangerZoneKey = "Core/DangerZoneIndicator";

    virtual ~EnemyGunBase() = default;

    /// Volleys start at `rootTransform`, or with none at the enemy.
    void Initialize(Ref<EnemyControllerBase> rootEnemy, Ref<SceneObject> rootTransform = {});

    void Aim();
    void StopAim();
    bool IsAiming() const { return _aiming; }
    virtual void AimingUpdate() {}
    float AimingDuration() const { return _aimingDuration; }

    /// `sqrMagnitude` is the squared distance to the target.
    bool CanShootNow(float sqrMagnitude) const { return ShotRadiusValid(sqrMagnitude) && CanShootNow(); }
    bool CanShootNow() const { return IsEnoughBullets() && IsCool(); }
    bool ShotRadiusValid(float sqrMagnitude) const { return sqrMagnitude < _shootDistance * _shootDistance; }
    bool IsUnlimited() const { return _bulletsCount < 0; }
    bool IsEnoughBullets() const { return IsUnlimited() || _bulletsCountLeft > 0; }
    bool IsCool() const { return _shootCooldown.IsCool(); }
    float EstimateCooldown() const { return _shootCooldown.Estimation(); }

    void Shoot();
    void Reload() { _bulletsCountLeft = _bulletsCount; }
    /// Of one projectile, scaled by the level's difficulty.
    float ShootDamage() const { return _shootDamage; }

    /// Adds what is wrong with the gun of the template `root` to the list.
    virtual void OnValidate(const SceneObject& root, std::vector<std::string>& faults) const = 0;
    /// Whether the gun can ever fire in the hands of that enemy, whose body keeps its target at a distance.
    bool CanReachFrom(float bodyRadius) const;

protected:
    virtual void AimingStart() {}
    virtual void ShootInternal() = 0;

    Vector3 MuzzlePosition() const;
    /// When not `accurate`, where the owner last saw its target.
    Vector3 TargetPosition(bool accurate) const;

    /// These two replace the indicators of their kind. A zone stays hidden until it is placed.
    void SpawnAimLineFx(int count);
    void SpawnAimZoneFx(int count);
    int AimLineFxCount() const { return static_cast<int>(_aimLineFx.size()); }
    int AimZoneFxCount() const { return static_cast<int>(_aimZoneFx.size()); }
    AimLineFx& GetAimLineFx(int index) const;
    pooling::ReusableObject& GetAimZoneFx(int index) const;

    Ref<EnemyControllerBase> _rootEnemy;
    Ref<SceneObject> RootTransform;

private:
    void ClearAimLineFx();
    void ClearAimZoneFx();

    float _shootDamageBase = 0.f;
    float _shootDistance = 0.f;
    CooldownTimer _shootCooldown;
    int _bulletsCount = -1;  // volleys to a load; negative for no limit
    float _aimingDuration = 0.5f;
    Ref<SceneObject> BulletSpawnLocator;

    float _shootDamage = 0.f;
    int _bulletsCountLeft = 0;
    bool _aiming = false;
    std::vector<Ref<AimLineFx>> _aimLineFx;
    std::vector<Ref<pooling::ReusableObject>> _aimZoneFx;
    ENGINE_RECORD(EnemyGunBase, _shootDamageBase, _shootDistance, _shootCooldown, _bulletsCount, _aimingDuration,
                  BulletSpawnLocator)
};

}  // namespace core
