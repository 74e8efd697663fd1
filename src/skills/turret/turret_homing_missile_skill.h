#pragma once

#include <memory>

#include "battle/utils/cooldown_timer.h"
#include "engine/physics/contact_listener.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/skill_helper.h"

namespace engine {
class CircleCollider;
}

namespace pooling {
class ReusableObject;
}

namespace core {

class MovingToTarget;
class RocketLauncherTurretController;

/// A turret's salvo: one homing missile from each tube, spread over the enemies in range. It keeps the turret on alert
/// while anything is inside its trigger.
class TurretHomingMissileSkill final : public SkillBase, public engine::IContactListener {
public:
    void Activate() override;
    void MyFixedUpdate() override;

    void OnTriggerEntered(engine::Collider&) override { CountEnemies(1); }
    void OnTriggerExited(engine::Collider&) override { CountEnemies(-1); }

private:
    void Initialize() override;

    void CountEnemies(int change);
    /// One for each tube, and none twice as long as there are enough.
    void DrawTargets();
    Task<> FireSalvo();
    Task<> Launch(Vector3 from, Ref<CharacterControllerBase> target);

    Ref<engine::CircleCollider> _trigger;
    CooldownTimer _reloadCooldown;
    float _radius = 15.f;
    Ref<pooling::ReusableObject> _bullet;
    Ref<MovingToTarget> _bulletTarget;
    float _moveSpeed = 0.f;
    float _rotateSpeed = 0.f;
    float _maxBulletDuration = 0.f;
    std::shared_ptr<const AreaDamageConfig> _damageConfig;
    float _delayBeforeLaunch = 0.333f;

    CharacterList _characters;
    CharacterList _targets;
    std::vector<Ref<SceneObject>> _bulletPivots;
    Ref<RocketLauncherTurretController> _turret;
    int _enemies = 0;

    ENGINE_FIELDS(TurretHomingMissileSkill, SkillBase, _trigger, _reloadCooldown, _radius, _bullet, _bulletTarget,
                  _moveSpeed, _rotateSpeed, _maxBulletDuration, _damageConfig, _delayBeforeLaunch)
};

}  // namespace core
