/*
 * Turns one shot into a volley of straight bullets. The base class loops over BulletsInVolley,
 * asks Origin and Direction for each index, and uses the same answers for aim lines and for
 * bullets. Subclasses supply only that geometry, so preview and volley share one set of rules.
 */
#include "characters/enemies/weapons/enemy_gun_projectile_base.h"

#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/base/fx/aim_line_fx.h"
#include "characters/enemies/weapons/enemy_bullet_straight.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(EnemyGunProjectileBase)
ENGINE_REGISTER(EnemyGunSimple)
ENGINE_REGISTER(EnemyGunAround)
ENGINE_REGISTER(EnemyGunSides)

void EnemyGunProjectileBase::AimingStart() {
    if (_showAimFx) SpawnAimLineFx(BulletsInVolley());
}

void EnemyGunProjectileBase::AimingUpdate() {
    const Vector3 origin = Origin();
    // Goes by the lines that were spawned, so with _showAimFx off the loop does nothing.
    for (int i = 0; i < AimLineFxCount(); ++i) {
        GetAimLineFx(i).SetPointsPositions(origin, origin + engine::ToVector3(Direction(i, true)) * _aimFxLength);
    }
}

void EnemyGunProjectileBase::ShootInternal() {
    for (int i = 0; i < BulletsInVolley(); ++i) {
        const auto bullet = Core::Instance().PoolingManager().GetInstanceFromCache(_bullet);
        // Play sets direction and speed but not the place, so the bullet is positioned first.
        bullet->Node().SetPosition(Origin());
        bullet->Play(Direction(i, false), _maxBulletDuration, _shootBulletSpeed, ShootDamage());
    }
}

void EnemyGunProjectileBase::OnValidate(const SceneObject& root, std::vector<std::string>& faults) const {
    if (!_bullet) faults.push_back("No bullet: " + root.Name());
}

Vector2 EnemyGunSimple::Direction(int, bool) const {
    return engine::Normalized(engine::ToVector2(TargetPosition(true) - Origin()));
}

Vector2 EnemyGunAround::Direction(int index, bool aiming) const {
    constexpr Vector2 Up{0.f, 1.f};
    const float middle = engine::SignedAngle(Up, engine::ToVector2(TargetPosition(aiming) - Origin()));
    // Five bullets over 90 degrees give steps of 22.5, at -45, -22.5, 0, 22.5 and 45 from the
    // middle. The max keeps a single bullet from dividing by zero.
    const float step = _shootAngle / static_cast<float>(std::max(_ammoCount - 1, 1));
    return engine::Rotated(Up, middle - _shootAngle / 2.f + step * static_cast<float>(index));
}

void EnemyGunSides::Shoot(Vector2 motionDirection) {
    // Stored before firing, because Direction reads it during the volley. A plain Shoot() reuses
    // the last stored direction.
    _motionDirection = engine::Normalized(motionDirection);
    Shoot();
}

Vector2 EnemyGunSides::Direction(int index, bool) const {
    return engine::Rotated(_motionDirection, index == 0 ? 90.f : -90.f);
}

}  // namespace core
