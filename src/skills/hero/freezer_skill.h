#pragma once

#include "battle/utils/attack_cooldown_timer.h"
#include "battle/utils/float_multiplied_by_stat.h"
#include "skills/framework/skill_base.h"

namespace core {

class FreezerBullet;

/// The freezer and its super form: lays a line of ice towards the nearest enemy, and waits while there is none.
class FreezerSkill final : public SkillBase {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

private:
    void Initialize() override;
    void Shoot(const CharacterControllerBase& target);

    AttackCooldownTimer _shootCooldown;
    Ref<FreezerBullet> _bulletTemplate;
    FloatMultipliedByStat _shootRange;  // also the length of the line
    float _bulletWidth = 1.f;
    FloatMultipliedByStat _bulletDuration;
    float _damageCooldown = 0.f;
    float _baseDamage = 0.f;
    float _speedMultiplier = 1.f;
    float _slowDownDuration = 0.f;
    ENGINE_FIELDS(FreezerSkill, SkillBase, _shootCooldown, _bulletTemplate, _shootRange, _bulletWidth, _bulletDuration,
                  _damageCooldown, _baseDamage, _speedMultiplier, _slowDownDuration)
};

}  // namespace core
