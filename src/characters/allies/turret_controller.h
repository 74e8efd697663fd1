#pragma once

#include "characters/base/character_controller_base.h"
#include "engine/core/callback_list.h"
#include "engine/tween/tween.h"
#include "skills/framework/skill_id.h"

namespace engine {
class Skeleton;
}

namespace ui {
class SpriteAnimator;
}

namespace core {

class BulletDamageConfig;
class CircleProgressBar;
class Skills;
struct Blow;

struct TurretSkill {
    SkillId Id{};
    int Level = 1;

    ENGINE_RECORD(TurretSkill, Id, Level)
};

/// A weapon that is built into a level's scene. It sleeps until a callback switches it on, unfolds, fires its skills
/// while a ring runs down and then sleeps again. Death only calls `_onDie`: a dead turret fights on.
class TurretController : public CharacterControllerBase {
public:
    float HealthMax() const override { return _healthMax; }
    float Defence() const override { return _defence; }
    float Speed() const override { return 0.f; }
    void SetHealth(float value) override;

    void ActivateTurret();
    void DeactivateTurret();
    void ActivateSkills();
    void DeactivateSkills();
    bool Activated() const { return _activated; }
    /// Switched on, and done unfolding.
    bool ActivationCompleted() const { return _activated && Clock::Now() > FiringStart(); }

    /// Includes the level's factor for turrets.
    float DamageMultiplier() const;
    float BleedingDamageMultiplier() const { return _bleedingDamageMultiplier; }
    /// A turret's damage is given in health points, and owes nothing to the hero's stats.
    Blow BlowOf(const BulletDamageConfig& config) const;
    void PlayShootFx();

    void MyFixedUpdate() override;
    void MyUpdate() override;
    void Dispose() override;
    std::vector<std::string> TemplateFaults() const override;
    void OnDisabled() override;

protected:
    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    void Die(float val, bool isSilent) override;
    void OnHit(float val, Ref<CharacterControllerBase> damageDealer, DamageType damageType) override;

    virtual void OnActivation() = 0;
    virtual void OnDeactivation() = 0;

    /// Plays `once` and then loops `loop`.
    void PlayTransition(int track, const std::string& once, const std::string& loop);
    /// Plays the shot's clip over whatever the lower tracks do.
    void PlayShot(int track, float speed);

    Ref<engine::Skeleton> _turretSkeleton;
    float _turretShootAnimationTimeScale = 1.5f;
    std::string _turretActivateAnimation = "Activation";
    std::string _turretDeactivationAnimation = "Deactivation";
    std::string _turretIdleAnimation = "Idle";
    std::string _turretInactiveAnimation = "Inactive";
    std::string _turretShootAnimation = "Shoot";

private:
    float FiringStart() const { return _activationTime + _activationDelay; }
    float FiringEnd() const { return FiringStart() + _activeTime; }
    void UpdateTimer();
    void ChangeTimerAlpha(float to, float delay);

    bool _immortal = true;
    float _healthMax = 1000.f;
    float _defence = 0.f;
    float _activationDelay = 1.5f;
    float _activeTime = 30.f;
    float _damageMultiplier = 1.f;
    float _bleedingDamageMultiplier = 1.f;
    Vector2 _hitEffectHorizontalRange{-1, 1};
    Vector2 _hitEffectVerticalRange{-1, 1};
    Ref<ui::SpriteAnimator> _shootVfx;
    float _shootFxScaleMin = 4.f;
    float _shootFxScaleMax = 6.f;
    Ref<CircleProgressBar> _timerProgressBar;
    float _timerProgressBarAppearDelay = 0.f;
    std::vector<TurretSkill> _skillsSettings;
    engine::CallbackList _onInitialize, _onDie, _onHit, _onActivate, _onDeactivate;

    Owned<Skills> _skills;
    engine::Tween _timerFade;
    float _activationTime = 0.f;
    bool _activated = false;
    bool _skillsActive = false;

    ENGINE_FIELDS(TurretController, CharacterControllerBase, _turretSkeleton, _turretShootAnimationTimeScale,
                  _turretActivateAnimation, _turretDeactivationAnimation, _turretIdleAnimation,
                  _turretInactiveAnimation, _turretShootAnimation, _immortal, _healthMax, _defence, _activationDelay,
                  _activeTime, _damageMultiplier, _bleedingDamageMultiplier, _hitEffectHorizontalRange,
                  _hitEffectVerticalRange, _shootVfx, _shootFxScaleMin, _shootFxScaleMax, _timerProgressBar,
                  _timerProgressBarAppearDelay, _skillsSettings, _onInitialize, _onDie, _onHit, _onActivate,
                  _onDeactivate)
};

}  // namespace core
