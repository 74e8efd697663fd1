/*
 * Fires a salvo with one homing missile per tube. Trigger contacts change a count that sets the
 * turret's attack state, and this state lets the fixed update look for enemies. If it finds some,
 * it starts the reload, assigns the targets and launches after a short delay. Each missile then
 * flies on its own and damages the area where it ends.
 */
#include "skills/turret/turret_homing_missile_skill.h"

#include "characters/allies/rocket_launcher_turret_controller.h"
#include "characters/base/fx/moving_to_target.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "frame/utils/collection_extensions.h"
#include "skills/framework/blow.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/projectiles.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(TurretHomingMissileSkill)

namespace {

constexpr Vector3 LaunchOffset{0.f, 0.f, -0.1f};
constexpr float MinLaunchAngle = -60.f;
constexpr float MaxLaunchAngle = 30.f;

}  // namespace

void TurretHomingMissileSkill::Initialize() {
    _turret = Owner().As<RocketLauncherTurretController>();
    if (!_turret) return utils::Log::Error("TurretHomingMissileSkill: Owner is not RocketLauncherTurretController");

    _bulletPivots.clear();
    for (int i = 0; i < _turret->GetShootPositionsCount(SkillId()); ++i) {
        if (const auto pivot = _turret->GetShootPosition(SkillId(), i)) _bulletPivots.push_back(pivot);
    }
    if (_bulletPivots.empty()) utils::Log::Error("TurretHomingMissileSkill: No bullet pivots found");
    // The trigger gets the same radius as the search in MyFixedUpdate, so alert and targeting
    // cover the same range.
    if (_trigger) _trigger->SetRadius(_radius);
    CountEnemies(0);
}

void TurretHomingMissileSkill::Activate() {
    _reloadCooldown.OnAction();
    // A change of 0 leaves the count alone and only hands the attack state to the turret again.
    CountEnemies(0);
}

void TurretHomingMissileSkill::CountEnemies(int change) {
    _enemies += change;
    if (_turret) _turret->SetAttackState(_enemies > 0);
}

void TurretHomingMissileSkill::MyFixedUpdate() {
    if (!_turret || !_turret->AttackState() || !_reloadCooldown.IsCool()) return;
    SkillHelper::GetAllEnemiesInRange(_characters, _turret->Position(), _radius);
    // Leaving before the reload starts keeps the salvo ready for the next enemy, and DrawTargets
    // relies on a list that is not empty for its modulo.
    if (_characters.empty()) return;
    _reloadCooldown.OnAction();
    DrawTargets();
    FireSalvo().Forget();
}

void TurretHomingMissileSkill::DrawTargets() {
    if (_characters.size() >= _bulletPivots.size()) utils::ListExtensions::Shuffle(_characters);
    _targets.clear();
    // With fewer enemies than tubes the list repeats: two enemies and four tubes give A, B, A, B.
    for (std::size_t i = 0; i < _bulletPivots.size(); ++i) _targets.push_back(_characters[i % _characters.size()]);
}

Task<> TurretHomingMissileSkill::FireSalvo() {
    _turret->PlayShootAnimation();
    co_await engine::Delay(_delayBeforeLaunch, Core::Cts());
    sound::SoundManager::Instance().Play(sound::SoundId::HomingMissileShoot);
    // This changes which tube serves which target. DrawTargets made one target per pivot, so the
    // indices below still fit.
    utils::ListExtensions::Shuffle(_bulletPivots);
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        // A target that is gone after the delay costs its missile; the others are launched all the
        // same.
        if (_targets[i]) Launch(_bulletPivots[i]->Position(), _targets[i]).Forget();
    }
}

Task<> TurretHomingMissileSkill::Launch(Vector3 from, Ref<CharacterControllerBase> target) {
    // The damage is worked out at launch, so a later change to the turret does not alter a missile
    // in flight.
    const Blow blow = _turret->BlowOf(*_damageConfig);  // the missile may outlast the turret
    const float radius = _damageConfig->AreaDamageRadius();
    const auto missile = TakeProjectile(_bullet, from + LaunchOffset);
    // The range spans 90 degrees around -15, so the missiles of a salvo fan out before they home
    // in.
    missile->Node().SetAngle(engine::GlobalRandom::Range(MinLaunchAngle, MaxLaunchAngle));
    const Vector3 blast = co_await FlyMissile(Scope(), missile, target,
                                              {_bulletTarget, _moveSpeed, _rotateSpeed, _maxBulletDuration, radius});
    SkillHelper::DoAreaDamage(blast, radius, blow.Damage, _damageConfig->PushForce(), blow.HasBleed, blow.BleedDamage,
                              blow.BleedDuration);
}

}  // namespace core
