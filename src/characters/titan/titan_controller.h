#pragma once

#include <span>
#include <vector>

#include "characters/hero/i_player_controller.h"
#include "characters/hero/player_controller.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_id.h"

namespace core {

class TitanVisual;

/// The mech that a pickup calls down for a while, with the hero in its cockpit. It cannot die: hits cost it time. A
/// level keeps its one Titan, whose skills rise with every run.
class TitanController final : public PlayerController, public IPlayerController, public IMultipleShootPositions {
public:
    struct TitanSkill {
        SkillId Id{};
        int Level = 1;  // gained at every run
        ENGINE_RECORD(TitanSkill, Id, Level)
    };

    core::TitanVisual& TitanVisual() const { return *_titanVisual; }
    bool EnemiesGetScared() const override { return _enemiesGetScared; }
    float Speed() const override { return _speed; }
    /// Stores nothing: a loss shortens the run, and a gain is ignored.
    void SetHealth(float value) override;

    /// Seconds of game time; the whole run while the countdown is not running.
    float TimeLeft() const { return _timer ? _duration - (Clock::Now() - _timerStarted) : _duration; }
    /// The damage that costs that many seconds, or with `relativeTime` that share of a run.
    float CalculateTimeDamage(float time, bool relativeTime) const;
    /// Starts a running countdown over.
    void ResetTimer();

    /// The level's factor on the Titan's damage, which is another for the boss.
    float DamageMultiplierAgainst(const CharacterControllerBase& target) const;

    Task<> Show(Ref<PlayerController> previous) override;
    Task<> Hide(Ref<PlayerController> next) override;
    void EndRun() override { OnReturnToCache(); }
    int GetShootPositionsCount(SkillId skillId) const override;
    Ref<SceneObject> GetShootPosition(SkillId skillId, int index) const override;

    void MyFixedUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    Task<> InitializeInternalBehaviours() override { return CreateMagnet("Core/InternalBeh/TitanMagnet"); }
    Task<> InitializeSkills() override { return {}; }
    void OnReturnToCache() override;

    void OnLanded();
    void UpdateTimerBar();
    void DoAreaDamageCalculated(const AreaDamageConfig& config);
    std::span<const Ref<SceneObject>> MuzzlesOf(SkillId skillId) const;

    Ref<core::TitanVisual> _titanVisual;
    bool _enemiesGetScared = false;
    float _speed = 4.f;
    float _duration = 15.f;
    std::vector<TitanSkill> _skills;
    Ref<engine::Image> _timerBar;  // optional
    Ref<SceneObject> _timerBarObject;
    AreaDamageConfig _startAreaDamage, _timeoutAreaDamage;
    float _damageToTime = 0.1f;  // seconds for a point of damage
    std::vector<Ref<SceneObject>> _laserOrigins, _missilesOrigins;

    float _timerStarted = 0.f;  // moved back by every hit
    bool _timer = false;
    float _damageMultiplier = 1.f;
    float _bossDamageMultiplier = 1.f;

    ENGINE_FIELDS(TitanController, PlayerController, _titanVisual, _enemiesGetScared, _speed, _duration, _skills,
                  _timerBar, _timerBarObject, _startAreaDamage, _timeoutAreaDamage, _damageToTime, _laserOrigins,
                  _missilesOrigins)
};

}  // namespace core
