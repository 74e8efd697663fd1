/*
 * Throws a pooled grenade at the target's current position. While aiming, one danger zone follows
 * the target each frame; the shot then reads the position afresh, so it doesn't depend on the zone
 * being shown.
 */
#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/enemies/weapons/enemy_bullet_grenade.h"
#include "characters/enemies/weapons/enemy_gun_base.h"
#include "engine/core/register.h"

namespace core {

/// Lobs a grenade onto the place where the target stands, and marks that place while it aims.
class EnemyGunGrenade final : public EnemyGunBase {
public:
    void AimingUpdate() override {
        // There is no zone when _showAimFx is off.
        if (AimZoneFxCount() == 0) return;
        SceneObject& zone = GetAimZoneFx(0).Node();
        zone.SetPosition(TargetPosition(true));
        // The indicator covers a radius of 1, so its scale equals the damage radius: 2.5 gives a
        // circle of radius 2.5.
        zone.SetLocalScale(Vector3(_damageRadius));
        // Shown after it is placed, so it doesn't flash at its old spot.
        zone.SetActive(true);
    }

    void OnValidate(const SceneObject& root, std::vector<std::string>& faults) const override {
        if (!_bullet) faults.push_back("No bullet: " + root.Name());
    }

private:
    void AimingStart() override {
        if (_showAimFx) SpawnAimZoneFx(1);
    }

    void ShootInternal() override {
        const auto grenade = Core::Instance().PoolingManager().GetInstanceFromCache(_bullet);
        grenade->Play(MuzzlePosition(), TargetPosition(true), _flyDuration, ShootDamage(), _damageRadius, _pushForce)
            .Forget();
    }

    Ref<EnemyBulletGrenade> _bullet;
    float _damageRadius = 1.f;
    float _pushForce = 50000.f;
    float _flyDuration = 1.25f;
    bool _showAimFx = true;
    ENGINE_FIELDS(EnemyGunGrenade, EnemyGunBase, _bullet, _damageRadius, _pushForce, _flyDuration, _showAimFx)
};

ENGINE_REGISTER(EnemyGunGrenade)

}  // namespace core
