#pragma once

#include <vector>

#include "battle/utils/attack_cooldown_timer.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/throw_motion_bullet_config.h"
#include "skills/hero/molotov_fire.h"

namespace core {

/// Lobs bottles all at once at points spread on a circle around the hero. Each leaves a fire.
class MolotovSkill : public SkillBase {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

protected:
    void Initialize() override;
    /// After every volley.
    virtual void OnShoot() {}

    BurningGround _ground;

private:
    Task<> ThrowBullet(Vector3 targetPoint);

    AttackCooldownTimer _shotCooldown;
    float _shootRadius = 0.f;
    int _projectilesCount = 1;
    Ref<pooling::ReusableObject> _bulletTemplate;
    ThrowMotionBulletConfig _motionConfig;

    std::vector<Vector3> _aimPoints;
    ENGINE_FIELDS(MolotovSkill, SkillBase, _shotCooldown, _shootRadius, _projectilesCount, _bulletTemplate,
                  _motionConfig, _ground)
};

}  // namespace core
