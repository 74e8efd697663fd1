/*
 * Fires salvos of homing missiles at random living enemies on screen. Once no salvo is running and
 * the reload has passed, a fixed update gathers the targets and starts a salvo. The salvo starts
 * one launch per muzzle without waiting for the flights, so several missiles can be in the air at
 * once. Each launch waits a moment, flies its missile and damages the area where the flight ends.
 */
#include "skills/titan/titan_homing_missile_skill.h"

#include "characters/base/fx/moving_to_target.h"
#include "characters/titan/titan_controller.h"
#include "characters/titan/titan_visual.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "frame/services/log.h"
#include "skills/framework/blow.h"
#include "skills/framework/projectiles.h"

namespace core {

ENGINE_REGISTER(TitanHomingMissileSkill)

namespace {

using engine::GlobalRandom;

constexpr float LauncherInterval = 0.075f;
constexpr float LaunchScatter = 15.f;  // degrees to either side
constexpr Vector3 BeforeLauncher{0.f, 0.f, -0.1f};

}  // namespace

void TitanHomingMissileSkill::Initialize() {
    _titan = Owner().As<TitanController>();
    if (!_titan) utils::Log::Error("TitanHomingMissileSkill: Owner is not TitanController");
    // The first salvo has to wait for a reload too.
    _reloadCooldown.OnAction();
}

void TitanHomingMissileSkill::MyFixedUpdate() {
    if (!_titan || _salvo.IsRunning() || !_reloadCooldown.IsCool()) return;
    SkillHelper::GetAllEnemiesOnScreen(_characters);
    std::erase_if(_characters, [](const auto& enemy) { return enemy->IsDead(); });
    if (!_characters.empty()) _salvo = StartRoutine(Salvo());
}

Task<> TitanHomingMissileSkill::Salvo() {
    for (const Ref<SceneObject> muzzle : _titan->TitanVisual().RocketLauncherShoot()) {
        // The list holds still across the waits, because MyFixedUpdate refills it only while no
        // salvo is running. Every muzzle draws afresh, so two may pick the same enemy.
        Launch(muzzle, _characters[GlobalRandom::Range(0, static_cast<int>(_characters.size()))]).Forget();
        co_await engine::Delay(LauncherInterval, Core::Cts());
    }
    // The reload starts one interval after the last launch: with four muzzles, about 0.3 seconds
    // after the first.
    _reloadCooldown.OnAction();
}

Task<> TitanHomingMissileSkill::Launch(Ref<SceneObject> muzzle, Ref<CharacterControllerBase> target) {
    co_await engine::Delay(_delayBeforeLaunch, Core::Cts());
    // Either may be gone after the delay. The muzzle's position is read only now, so the missile
    // starts from where the launcher has moved to.
    if (!muzzle || !target) co_return;

    const auto missile = TakeProjectile(_bullet, muzzle->Position() + BeforeLauncher);
    const Vector2 heading = _titan->TitanVisual().BarrelDirection(*muzzle);
    missile->Node().SetUp(engine::Rotated(heading, GlobalRandom::Range(-LaunchScatter, LaunchScatter)));
    const MissileFlight flight{_bulletTarget, _moveSpeed, _rotateSpeed, _maxBulletDuration,
                               _damageConfig.AreaDamageRadius()};
    DoDamage(co_await FlyMissile(Scope(), missile, target, flight));
}

void TitanHomingMissileSkill::DoDamage(Vector3 position) const {
    ScratchList victims;
    SkillHelper::GetAllEnemiesInRange(victims.Characters, position, _damageConfig.AreaDamageRadius());
    for (const auto& victim : victims.Characters) {
        Strike(*victim, {_damageConfig.BaseDamage() * _titan->DamageMultiplierAgainst(*victim)});
        if (_damageConfig.PushForce() > 0.f) PushAway(*victim, position, _damageConfig.PushForce());
    }
}

}  // namespace core
