#pragma once

#include "characters/enemies/weapons/enemy_gun_base.h"

namespace core {

class EnemyBulletStraight;

/// A gun that fires straight bullets, and aims with one line for each. Its classes say only where the bullets go.
class EnemyGunProjectileBase : public EnemyGunBase {
public:
    void AimingUpdate() final;
    void OnValidate(const SceneObject& root, std::vector<std::string>& faults) const final;

protected:
    virtual int BulletsInVolley() const = 0;
    virtual Vector3 Origin() const { return RootTransform->Position(); }
    /// The unit direction of one bullet of the volley, which is being aimed or else fired.
    virtual Vector2 Direction(int index, bool aiming) const = 0;

private:
    void AimingStart() final;
    void ShootInternal() final;

    float _shootBulletSpeed = 0.f;
    float _maxBulletDuration = 0.f;
    Ref<EnemyBulletStraight> _bullet;
    bool _showAimFx = true;
    float _aimFxLength = 7.f;
    ENGINE_FIELDS(EnemyGunProjectileBase, EnemyGunBase, _shootBulletSpeed, _maxBulletDuration, _bullet, _showAimFx,
                  _aimFxLength)
};

/// One bullet, from the muzzle at the target.
class EnemyGunSimple final : public EnemyGunProjectileBase {
    int BulletsInVolley() const override { return 1; }
    Vector3 Origin() const override { return MuzzlePosition(); }
    Vector2 Direction(int index, bool aiming) const override;
    ENGINE_FIELDS(EnemyGunSimple, EnemyGunProjectileBase)
};

/// A fan that is centred on the target. Its first and last bullets lie on its edges, so a full ring of n bullets takes
/// an angle of 360 * (n - 1) / n.
class EnemyGunAround final : public EnemyGunProjectileBase {
    int BulletsInVolley() const override { return _ammoCount; }
    Vector2 Direction(int index, bool aiming) const override;

    int _ammoCount = 0;
    float _shootAngle = 90.f;
    ENGINE_FIELDS(EnemyGunAround, EnemyGunProjectileBase, _ammoCount, _shootAngle)
};

/// Two bullets, to the left and the right of a charge.
class EnemyGunSides final : public EnemyGunProjectileBase {
public:
    using EnemyGunBase::Shoot;
    void Shoot(Vector2 motionDirection);

private:
    int BulletsInVolley() const override { return 2; }
    Vector2 Direction(int index, bool aiming) const override;

    Vector2 _motionDirection{0.f};
    ENGINE_FIELDS(EnemyGunSides, EnemyGunProjectileBase)
};

}  // namespace core
