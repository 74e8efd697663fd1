/*
 * Declares a skill that throws in bursts, with its tuning values kept apart from its running
 * state.
 */
#pragma once

#include <memory>

#include "battle/utils/attack_cooldown_timer.h"
#include "battle/utils/float_multiplied_by_stat.h"
#include "skills/framework/skill_base.h"

namespace core {

class BoomerangBullet;
class BulletDamageConfig;

/// Throws boomerangs one at a time in random directions, each well away from the one before.
class BoomerangSkill final : public SkillBase {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

private:
    void Initialize() override;
    void Shoot();

    AttackCooldownTimer _reloadCooldown;
    int _maxAmmo = 1;
    // Spaces the throws within one load.
    CooldownTimer _shotCooldown;
    Ref<BoomerangBullet> _bullet;
    FloatMultipliedByStat _throwRange;
    FloatMultipliedByStat _speed;
    float _rotationSpeed = 0.f;
    std::shared_ptr<const BulletDamageConfig> _damageConfig;

    // Starts empty, so the first throw waits for a reload to succeed.
    int _currentAmmo = 0;
    float _lastShootAngle = 0.f;
    // Lists the tuning fields only; the ammunition left and the last angle are running state.
    ENGINE_FIELDS(BoomerangSkill, SkillBase, _reloadCooldown, _maxAmmo, _shotCooldown, _bullet, _throwRange, _speed,
                  _rotationSpeed, _damageConfig)
};

}  // namespace core
