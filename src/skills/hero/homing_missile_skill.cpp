/*
 * Refills its magazine when the reload timer allows, and while rounds remain sends at most one
 * missile a fixed step at a random enemy on screen. Each flight is a detached task: it lists its
 * target in _currentTargets, waits for the missile to finish, deals area damage there and clears
 * the target from the list. That list is what spreads the missiles over different enemies.
 */
#include "skills/hero/homing_missile_skill.h"

#include "characters/base/fx/moving_to_target.h"
#include "characters/hero/player_controller.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/player_stat.h"
#include "skills/framework/projectiles.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(HomingMissileSkill)

void HomingMissileSkill::Initialize() {
    _reloadCooldown.Initialize();
    _moveSpeed.Initialize(PlayerStatType::BulletSpeed);
    _rotateSpeed.Initialize(PlayerStatType::BulletSpeed);
    // The magazine starts empty, so spending the reload here puts off the first missile until the
    // timer has run.
    if (_startsWithReload) _reloadCooldown.OnAction();
}

void HomingMissileSkill::Dispose() {
    _reloadCooldown.Dispose();
    _moveSpeed.Dispose();
    _rotateSpeed.Dispose();
}

void HomingMissileSkill::MyFixedUpdate() {
    if (_reloadCooldown.TryAction()) _currentAmmo = _maxAmmo;
    if (_currentAmmo <= 0) return;
    const auto target = GetTarget();
    // Leaves before a round is spent, so the magazine stays as it is until somebody appears.
    if (!target) return;
    --_currentAmmo;
    Shoot(target).Forget();
}

Ref<CharacterControllerBase> HomingMissileSkill::GetTarget() {
    SkillHelper::GetAllEnemiesOnScreen(_enemiesOnScreen);
    if (_enemiesOnScreen.empty()) return nullptr;
    _suitableEnemies = _enemiesOnScreen;
    std::erase_if(_suitableEnemies,
                  [this](const auto& enemy) { return std::ranges::count(_currentTargets, enemy) > 0; });
    // Falls back on everyone when all are being chased. With A and B on screen and only A chased,
    // B is certain; with both chased, either may be picked.
    const CharacterList& choice = _suitableEnemies.empty() ? _enemiesOnScreen : _suitableEnemies;
    // Relies on Range leaving out its upper bound, since the size itself is not a valid index.
    return choice[static_cast<std::size_t>(engine::GlobalRandom::Range(0, static_cast<int>(choice.size())))];
}

Task<> HomingMissileSkill::Shoot(Ref<CharacterControllerBase> target) {
    const MissileFlight flight{
        _bulletTarget, _moveSpeed.Value(), _rotateSpeed.Value(), _maxBulletDuration, _damageConfig->AreaDamageRadius(),
        _isSuperSkill};
    _currentTargets.push_back(target);
    const Vector3 blast = co_await FlyMissile(Scope(), Launch(target->Position()), target, flight);
    SkillHelper::DoAreaDamageCalculated(blast, *_damageConfig, IsUniqueSkill());
    std::erase(_currentTargets, target);
}

Ref<pooling::ReusableObject> HomingMissileSkill::Launch(Vector3 targetPosition) const {
    sound::SoundManager::Instance().Play(sound::SoundId::HomingMissileShoot);
    const auto missile = TakeProjectile(_bullet, Owner()->ShootPosition());
    SceneObject& node = missile->Node();
    node.SetUp(engine::ToVector2(targetPosition - Owner()->Position()));
    // The player shoots along the straight line to the target, as the skew is added to the missile
    // only afterwards. The round is already off the count, so zero marks the last one.
    if (_startsPlayerShootAnimation) Core::Instance().Player()->FireShoot(node.Up(), _currentAmmo == 0);
    const float skew =
        SkillHelper::GetRandomRotationByDistance(Node().Position(), targetPosition, _minRandRotationDistSqr,
                                                 _maxRandRotationDistSqr, _minRandRotation, _maxRandRotation);
    node.SetAngle(node.Angle() + skew);
    return missile;
}

}  // namespace core
