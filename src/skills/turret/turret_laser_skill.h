#pragma once

#include <memory>

#include "battle/utils/cooldown_timer.h"
#include "engine/physics/contact_listener.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/skill_helper.h"

namespace engine {
class BoxCollider;
}

namespace core {

class TurningTurretController;
class TurretLaserView;

/// A turret's beam. It follows the toughest enemy around until that dies, and burns the first one in its way, the
/// harder the longer it has been on.
class TurretLaserSkill final : public SkillBase, public engine::IContactListener {
public:
    void Activate() override { _reloadCooldown.OnAction(); }
    void Deactivate() override;
    void MyFixedUpdate() override;
    void MyUpdate() override;

    void OnCreated() override;
    /// Keeps the beam on the muzzle, once the tower is posed.
    void OnLateUpdate() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;

private:
    /// One life of an enemy.
    struct Mark {
        Ref<CharacterControllerBase> Enemy;
        int Id = 0;

        bool IsAlive() const;
    };

    /// Where a point lies as seen from the muzzle.
    struct BeamPlace {
        float Along = 0.f;  // 0 for all that is not ahead
        float Aside = 0.f;
    };

    void Initialize() override;

    BeamPlace PlaceOf(const CharacterControllerBase& enemy) const;
    void ReplaceLostFocus();
    void SelectFocus();
    void ToggleLaser();
    void ToggleLaser(bool on);
    void Aim();
    void Burn();
    void Damage(CharacterControllerBase& target);

    Ref<TurretLaserView> _laser;
    Ref<engine::BoxCollider> _trigger;  // moves with the view, and reaches while it thins away too
    CooldownTimer _reloadCooldown{0.5f};
    CooldownTimer _damageCooldown{0.2f};
    float _radius = 15.f;
    float _laserWidth = 0.2f;               // from the beam's line to an enemy's middle
    float _towerRotationSpeed = 211.7647f;  // degrees a second
    Vector2 _damageTimeMultiplier{0.1f, 1.f};
    float _timeMultiplierDuration = 6.f;
    std::shared_ptr<const BulletDamageConfig> _damageConfig;

    CharacterList _characters;
    std::vector<Mark> _enemies;  // inside the trigger, in the order of their coming
    Ref<TurningTurretController> _turret;
    Mark _focusedEnemy;
    int _previouslyDamagedEnemyId = -1;
    float _firingTime = 0.f;

    ENGINE_FIELDS(TurretLaserSkill, SkillBase, _laser, _trigger, _reloadCooldown, _damageCooldown, _radius, _laserWidth,
                  _towerRotationSpeed, _damageTimeMultiplier, _timeMultiplierDuration, _damageConfig)
};

}  // namespace core
