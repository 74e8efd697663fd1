#pragma once

#include <memory>
#include <vector>

#include "battle/utils/attack_cooldown_timer.h"
#include "skills/framework/skill_base.h"

namespace core {

class BulletDamageConfig;
class GuardBullet;

/// A ring of saws that circles the hero for a while, and then rests out of sight.
class GuardSkill : public SkillBase {
public:
    void Dispose() override { _cooldown.Dispose(); }
    void MyFixedUpdate() override { _cooldown.FixedUpdate(); }
    void MyUpdate() override;

    std::vector<Ref<GuardBullet>> Bullets;

protected:
    void Initialize() override;
    virtual void OnInactive() { _rotationRoot->SetActive(false); }
    virtual void OnActive() { _rotationRoot->SetActive(true); }

private:
    Ref<GuardBullet> _template;
    AttackActiveModeCooldownTimer _cooldown;
    int _count = 1;
    float _distance = 2.5f;
    Ref<SceneObject> _rotationRoot;
    float _rotationSpeed = 0.f;  // before the bullet speed stat
    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    ENGINE_FIELDS(GuardSkill, SkillBase, _template, _cooldown, _count, _distance, _rotationRoot, _rotationSpeed,
                  _damageConfig)
};

}  // namespace core
