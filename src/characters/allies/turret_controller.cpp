/*
 * Runs a turret's cycle of switching on, waiting out the unfolding, firing and switching off.
 * ActivateTurret notes the time, and the firing window is worked out from it rather than counted
 * down. Both updates start the skills once that window opens, and MyUpdate ends the cycle when it
 * closes. Derived classes supply the animations through OnActivation and OnDeactivation.
 */
#include "characters/allies/turret_controller.h"

#include "battle/core.h"
#include "battle/level/level_structure.h"
#include "characters/base/hand_gun.h"
#include "engine/animation/skeleton.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "scenarios/scene/circle_progress_bar.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/blow.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skills.h"
#include "ui/effects/sprite_animator.h"

namespace core {

ENGINE_REGISTER(TurretController)
ENGINE_OPERATION(TurretController, ActivateTurret)
ENGINE_OPERATION(TurretController, DeactivateTurret)

namespace {

constexpr float TimerAlpha = 0.6f;
constexpr float TimerFadeSeconds = 0.5f;

}  // namespace

Task<> TurretController::InitializeInternal(EnemySpawnData) {
    if (_rigidbody) _rigidbody->SetType(engine::BodyType::Static);
    // Skills last until Dispose, so initializing again neither rebuilds nor upgrades them.
    if (!_skills) {
        _skills = Make<Skills>(this);
        std::vector<Task<>> requests;
        for (const TurretSkill& skill : _skillsSettings) {
            requests.push_back(
                Core::Instance().SkillManager().TryAddOrUpgradeSkill(_skills, skill.Id, skill.Level, true));
        }
        // All skills are in place before the callbacks of _onInitialize run.
        co_await engine::WhenAll(std::move(requests));
    }
    if (_timerProgressBar) _timerProgressBar->SetAlpha(0.f);
    _onInitialize.Invoke();
}

void TurretController::Dispose() {
    CharacterControllerBase::Dispose();
    if (_skills) _skills->Dispose();
    _skills.Reset();
}

void TurretController::OnDisabled() {
    CharacterControllerBase::OnDisabled();
    // A turret that is enabled again stays off until something activates it.
    DeactivateTurret();
}

void TurretController::ActivateTurret() {
    // A call while the turret is on changes nothing, so it does not prolong the firing.
    if (std::exchange(_activated, true)) return;
    _activationTime = Clock::Now();
    _onActivate.Invoke();
    OnActivation();
    ChangeTimerAlpha(TimerAlpha, _timerProgressBarAppearDelay);
}

void TurretController::DeactivateTurret() {
    if (!std::exchange(_activated, false)) return;
    DeactivateSkills();
    OnDeactivation();
    // MyUpdate leaves the ring alone once the turret is off, so this sets the value it shows while
    // fading out.
    UpdateTimer();
    ChangeTimerAlpha(0.f, 0.f);
    _onDeactivate.Invoke();  // last, as it may switch the turret on again
}

void TurretController::ActivateSkills() {
    // Both updates call this repeatedly, and the flag lets one call through per activation.
    // Without skills the flag stays false, so a later call can still start them.
    if (_skills && !std::exchange(_skillsActive, true)) _skills->Activate();
}

void TurretController::DeactivateSkills() {
    if (std::exchange(_skillsActive, false) && _skills) _skills->Deactivate();
}

void TurretController::MyUpdate() {
    CharacterControllerBase::MyUpdate();
    if (!_activated) return;
    UpdateTimer();
    if (!ActivationCompleted()) return;
    ActivateSkills();
    _skills->Update();
    // Switched on at 10 seconds with the default delay and duration, the turret fires from 11.5 to
    // 41.5.
    if (Clock::Now() > FiringEnd()) DeactivateTurret();
}

void TurretController::MyFixedUpdate() {
    CharacterControllerBase::MyFixedUpdate();
    if (!ActivationCompleted()) return;
    // Whichever update comes first after the unfolding starts the skills, so neither runs them
    // before they are activated.
    ActivateSkills();
    _skills->FixedUpdate();
}

void TurretController::UpdateTimer() {
    if (!_timerProgressBar) return;
    // The ends are swapped so that the share falls from 1 to 0. In a window from 11.5 to 41.5,
    // 26.5 gives 0.5, which is 50 on a ring from 0 to 100.
    const float left = engine::InverseLerp(FiringEnd(), FiringStart(), Clock::Now());
    const auto min = static_cast<float>(_timerProgressBar->Min()), max = static_cast<float>(_timerProgressBar->Max());
    _timerProgressBar->SetProgress(engine::RoundToInt(engine::Lerp(min, max, left)));
}

void TurretController::ChangeTimerAlpha(float to, float delay) {
    if (!_timerProgressBar) return;
    // A running fade is stopped first, or both would write the alpha.
    _timerFade.Kill();
    // Without an active object the ring takes its final alpha at once.
    if (!IsActiveAndEnabled()) return _timerProgressBar->SetAlpha(to);
    _timerFade = engine::TweenValue(_timerProgressBar, &CircleProgressBar::Alpha, &CircleProgressBar::SetAlpha, to,
                                    TimerFadeSeconds)
                     .Eased(Curve::EaseInOut(0, 0, 1, 1))
                     .Delayed(delay);
}

float TurretController::DamageMultiplier() const {
    return _damageMultiplier * Core::Instance().LevelStructure().TurretsDamageFactor();
}

Blow TurretController::BlowOf(const BulletDamageConfig& config) const {
    // Base damage 20 with a multiplier of 1.5 and a level factor of 2 deals 60. Bleeding has its
    // own multiplier and leaves the level's factor out.
    return {config.BaseDamage() * DamageMultiplier(), config.HasBleed(),
            config.BleedBaseDamage() * BleedingDamageMultiplier(), config.BleedBaseDuration()};
}

void TurretController::PlayShootFx() {
    PlayMuzzleFlash(_shootVfx, _shootFxScaleMin, _shootFxScaleMax);
}

void TurretController::PlayTransition(int track, const std::string& once, const std::string& loop) {
    _turretSkeleton->Play(track, once, false);
    _turretSkeleton->Queue(track, loop, true);
}

void TurretController::PlayShot(int track, float speed) {
    _turretSkeleton->Play(track, _turretShootAnimation, false).Speed = speed;
    // Empties the track after the shot, so that the lower tracks show again.
    _turretSkeleton->QueueClear(track);
}

void TurretController::SetHealth(float value) {
    // An immortal turret takes only increases. At 1000 health, a hit of 50 asks for 950 and is
    // dropped, while the filling up in Initialize still passes.
    if (!_immortal || value > Health()) CharacterControllerBase::SetHealth(value);
}

void TurretController::OnHit(float val, Ref<CharacterControllerBase>, DamageType) {
    // The callbacks run for an immortal turret too, though it shows no damage number.
    _onHit.Invoke();
    if (!_immortal) ShowAccumulatedDamage(val, _hitEffectHorizontalRange, _hitEffectVerticalRange);
}

void TurretController::Die(float, bool) {
    _onDie.Invoke();
}

std::vector<std::string> TurretController::TemplateFaults() const {
    std::vector<std::string> faults = CharacterControllerBase::TemplateFaults();
    if (!_turretSkeleton) faults.emplace_back("a turret needs a skeleton");
    if (_skillsSettings.empty()) faults.emplace_back("a turret needs a weapon");
    return faults;
}

}  // namespace core
