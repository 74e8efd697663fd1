/*
 * Joins a timed beam with contact callbacks. The beam's shot cooldown, its time switched on, the
 * interval between hits and the aiming period are separate times, so one can be tuned without the
 * others.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/utils/attack_cooldown_timer.h"
#include "engine/physics/contact_listener.h"
#include "skills/framework/skill_base.h"

namespace core {

class BulletDamageConfig;

/// A beam that follows the nearest enemy. It burns whoever enters it, and again at intervals while they stay.
class SuperSniperRifleSkill final : public SkillBase, public engine::IContactListener {
public:
    void Dispose() override;
    void MyFixedUpdate() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;

private:
    // One enemy inside the beam. It has a timer of its own, so enemies who entered at different
    // moments are hit at different moments.
    struct Victim {
        Ref<CharacterControllerBase> Enemy;
        CooldownTimer NextHit;
    };

    void Initialize() override { _shotCooldown.Initialize(); }
    void Shoot();
    void DeactivateBeam();
    void Aim();
    void DamageEnemiesInBeam();
    void DamageEnemy(CharacterControllerBase& enemy) const;

    AttackCooldownTimer _shotCooldown;
    Ref<SceneObject> _beamView;
    Ref<engine::Collider> _beamCollider;
    // Time between two hits on the same enemy, copied into its timer on entry.
    float _beamAttackCooldown = 0.f;
    float _beamAttackDuration = 0.f;
    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    float _aimPeriod = 0.f;

    std::vector<Victim> _currentDamagedEnemies;
    // Scratch list, refilled at each fixed update and kept as a member to reuse its storage.
    std::vector<Ref<CharacterControllerBase>> _dueEnemies;
    // The pending switch-off of the beam.
    Task<> _beamEnd;
    float _lastAimTime = 0.f;
    ENGINE_FIELDS(SuperSniperRifleSkill, SkillBase, _shotCooldown, _beamView, _beamCollider, _beamAttackCooldown,
                  _beamAttackDuration, _damageConfig, _aimPeriod)
};

}  // namespace core
