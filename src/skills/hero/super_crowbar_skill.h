#pragma once

#include <memory>

#include "battle/utils/attack_cooldown_timer.h"
#include "skills/framework/skill_base.h"

namespace engine {
class ClipPlayer;
}

namespace core {

class AreaDamageConfig;

/// Has its owner strike the ground, which hurts everyone around, whether or not an enemy is near.
class SuperCrowbarSkill final : public SkillBase {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

private:
    void Initialize() override;
    void Hit();

    AttackCooldownTimer _hitCooldown;  // counts from the hit
    Ref<engine::ClipPlayer> _hitView;
    std::shared_ptr<const AreaDamageConfig> _damageConfig;

    bool _isAttack = false;
    ENGINE_FIELDS(SuperCrowbarSkill, SkillBase, _hitCooldown, _hitView, _damageConfig)
};

}  // namespace core
