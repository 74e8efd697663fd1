#pragma once

#include <memory>
#include <span>
#include <vector>

#include "battle/utils/attack_cooldown_timer.h"
#include "frame/engine/reusable_object.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/throw_motion_bullet_config.h"

namespace core {

class AreaDamageConfig;

/// Lobs a volley of grenades, one after another, at points spread on a circle around the hero.
class GrenadeSkill : public SkillBase {
public:
    void Dispose() override { _shotCooldown.Dispose(); }
    void MyFixedUpdate() override;

protected:
    void Initialize() override { _shotCooldown.Initialize(); }
    /// Where the grenades of one volley land. Valid until the next call.
    virtual std::span<const Vector3> GetTargetPoints(int count, float radius);

    std::shared_ptr<const AreaDamageConfig> _damageConfig;
    std::vector<Vector3> _aimPoints;

private:
    /// All that a grenade needs, since an upgrade may destroy the skill while it waits for its turn.
    struct Grenade {
        Ref<CharacterControllerBase> Thrower;
        Ref<pooling::ReusableObject> View;
        ThrowMotionBulletConfig Motion;
        std::shared_ptr<const AreaDamageConfig> Blast;
        bool IsUniqueSkill = false;
    };

    static Task<> ThrowGrenade(TaskScope scope, Grenade grenade, Vector3 targetPoint, float delay);

    AttackCooldownTimer _shotCooldown;
    float _shootRadius = 0.f;
    int _projectilesCount = 1;
    Ref<pooling::ReusableObject> _bulletTemplate;
    ThrowMotionBulletConfig _motionConfig;
    float _bulletDelay = 0.f;
    ENGINE_FIELDS(GrenadeSkill, SkillBase, _shotCooldown, _shootRadius, _projectilesCount, _bulletTemplate,
                  _motionConfig, _damageConfig, _bulletDelay)
};

}  // namespace core
