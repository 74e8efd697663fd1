#pragma once

#include "battle/utils/attack_cooldown_timer.h"
#include "battle/utils/float_multiplied_by_stat.h"
#include "skills/framework/skill_base.h"

namespace core {

enum class BulletsSpreadMode : int {
    Regular,        ///< evenly spaced
    Random,         ///< each anywhere in the fan
    RandomRegular,  ///< evenly spaced, with a jitter that stays inside the fan
};
ENGINE_ENUM(BulletsSpreadMode, Regular, Random, RandomRegular)

/// A gun that fires a fan of bullets at the nearest enemy, or else where its owner looks. A subclass says what kind
/// of bullet.
class ShotgunSkillBase : public SkillBase {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

protected:
    void Initialize() override;
    virtual void PlaySound() const = 0;
    /// Launches one bullet from the skill's position.
    virtual void InitBullet(Vector3 direction, float speed, float duration) const = 0;

private:
    void Shoot(Vector3 dir);
    /// Degrees from the fan's clockwise edge.
    float AngleInFan(int index) const;

    AttackCooldownTimer _reloadCooldown;
    int _maxAmmo = 1;
    int _bulletsInShotCount = 1;
    AttackCooldownTimer _shotCooldown;
    FloatMultipliedByStat _shootRadius;
    float _shootAngle = 0.f;  // the whole width of the fan
    BulletsSpreadMode _spreadMode = BulletsSpreadMode::Regular;
    FloatMultipliedByStat _bulletSpeedMin;
    FloatMultipliedByStat _bulletSpeedMax;
    float _bulletDurationMin = 0.f;
    float _bulletDurationMax = 0.f;

    int _currentAmmo = 0;
    ENGINE_FIELDS(ShotgunSkillBase, SkillBase, _reloadCooldown, _maxAmmo, _bulletsInShotCount, _shotCooldown,
                  _shootRadius, _shootAngle, _spreadMode, _bulletSpeedMin, _bulletSpeedMax, _bulletDurationMin,
                  _bulletDurationMax)
};

}  // namespace core
