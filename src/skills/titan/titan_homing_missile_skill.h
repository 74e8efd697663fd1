#pragma once

#include "battle/utils/cooldown_timer.h"
#include "frame/engine/reusable_object.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/skill_helper.h"

namespace core {

class MovingToTarget;
class TitanController;

/// The Titan's rockets: after every reload each launcher in turn sends one at a random enemy on screen. The level's
/// Titan factors scale the blasts; the hero's stats do not.
class TitanHomingMissileSkill final : public SkillBase {
public:
    void MyFixedUpdate() override;

private:
    void Initialize() override;

    Task<> Salvo();
    Task<> Launch(Ref<SceneObject> muzzle, Ref<CharacterControllerBase> target);
    void DoDamage(Vector3 position) const;

    CooldownTimer _reloadCooldown;
    Ref<pooling::ReusableObject> _bullet;
    Ref<MovingToTarget> _bulletTarget;
    float _moveSpeed = 0.f;
    float _rotateSpeed = 0.f;
    float _maxBulletDuration = 0.f;
    AreaDamageConfig _damageConfig;
    float _delayBeforeLaunch = 0.1f;

    Ref<TitanController> _titan;
    CharacterList _characters;  // the targets of the salvo
    Task<> _salvo;
    ENGINE_FIELDS(TitanHomingMissileSkill, SkillBase, _reloadCooldown, _bullet, _bulletTarget, _moveSpeed, _rotateSpeed,
                  _maxBulletDuration, _damageConfig, _delayBeforeLaunch)
};

}  // namespace core
