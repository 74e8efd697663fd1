#pragma once

#include <memory>
#include <vector>

#include "battle/utils/attack_cooldown_timer.h"
#include "skills/framework/skill_base.h"

namespace engine {
class ClipPlayer;
}

namespace core {

class BulletDamageConfig;

/// Has the hero swing at an enemy in reach, and strikes when the swing lands: towards that enemy, and with more swings
/// evenly all around. One blow hits nobody twice.
class CrowbarSkill final : public SkillBase {
public:
    void Dispose() override;
    void MyFixedUpdate() override;

private:
    void Initialize() override;
    void Hit();
    Vector2 FindAim() const;
    void Swing(engine::ClipPlayer& view, float angle);

    AttackCooldownTimer _hitCooldown;  // counts from the hit
    int _hitsCount = 1;
    Ref<engine::ClipPlayer> _hitViewTemplate;
    float _hitRadius = 0.f;  // the reach, and the length of a swing
    float _hitWidth = 0.f;   // to either side of it
    std::shared_ptr<const BulletDamageConfig> _damageConfig;

    bool _isAttack = false;
    Ref<CharacterControllerBase> _target;
    int _targetId = 0;
    std::vector<Ref<engine::ClipPlayer>> _hitViews;
    std::vector<Ref<CharacterControllerBase>> _targets;
    std::vector<Ref<CharacterControllerBase>> _struck;
    ENGINE_FIELDS(CrowbarSkill, SkillBase, _hitCooldown, _hitsCount, _hitViewTemplate, _hitRadius, _hitWidth,
                  _damageConfig)
};

}  // namespace core
