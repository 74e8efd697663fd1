#pragma once

#include "skills/framework/blow.h"
#include "skills/framework/bullet_straight.h"

namespace core {

class TurretPistolSkill;

/// A turret's bullet. Its damage is booked against its target from the shot until it hits anyone or is gone.
class TurretPistolBullet final : public BulletStraight {
public:
    /// Follows `Play`.
    void Initialize(Ref<TurretPistolSkill> skill, const CharacterControllerBase& target, Blow blow);
    /// What the target is expected to lose, after its defence.
    float EstimateDamage() const { return _estimatedDamage; }

    void Dispose() override;

private:
    void OnHit(CharacterControllerBase& enemy) override;
    float GetDamage(float lifetimePercent) const;
    void ReleaseEstimation();

    Ref<ReusableFxTimed> _hitFx;

    Ref<TurretPistolSkill> _skill;  // empty once the booking is released
    Blow _blow;
    int _enemyId = 0;
    float _estimatedDamage = 0.f;

    ENGINE_FIELDS(TurretPistolBullet, BulletStraight, _hitFx)
};

}  // namespace core
