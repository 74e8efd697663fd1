/*
 * Checks two timers in its fixed step: one refills the magazine, the other spaces the shots. When
 * a round is left and the shot timer allows, it takes the round and calls Shoot of the subclass,
 * which puts the shot together from the helpers here for direction, bullet, sound and the owner's
 * act.
 */
#include "skills/hero/magazine_gun_skill.h"

#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/base/character_controller_base.h"
#include "characters/base/skill_owner.h"
#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/bullet_straight.h"
#include "skills/framework/player_stat.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(MagazineGunSkill)

void MagazineGunSkill::Initialize() {
    _reloadCooldown.Initialize();
    _shootRadius.Initialize(PlayerStatType::ShootRange);
    _bulletSpeed.Initialize(PlayerStatType::BulletSpeed);
}

void MagazineGunSkill::Dispose() {
    _reloadCooldown.Dispose();
    _shootRadius.Dispose();
    _bulletSpeed.Dispose();
}

void MagazineGunSkill::MyFixedUpdate() {
    // Sets the count instead of adding to it: a magazine of 6 with 2 rounds left goes to 6, not 8.
    if (_reloadCooldown.TryAction()) _currentAmmo = _maxAmmo;
    // Ammo is tested first, so an empty magazine does not use up the shot timer.
    if (_currentAmmo <= 0 || !_shotCooldown.TryAction()) return;
    --_currentAmmo;
    Shoot();
}

Vector3 MagazineGunSkill::FindShotDirection() const {
    const auto enemy = SkillHelper::GetNearestEnemy(Owner()->Position(), _shootRadius.Value());
    // Not normalized: towards an enemy, its length is the distance from this node.
    return enemy ? enemy->Position() - Node().Position() : engine::ToVector3(Owner()->LookDirection());
}

void MagazineGunSkill::LaunchBullet(Vector3 from, Vector3 direction) const {
    const auto bullet = Core::Instance().PoolingManager().GetInstanceFromCache(_bullet);
    bullet->Node().SetPosition(from);
    bullet->Play(direction, _bulletDuration, _bulletSpeed.Value(), _damageConfig, SkillId(), SkillLevel(),
                 IsUniqueSkill(), _isReflectingFromScreenBounds);
}

void MagazineGunSkill::PlayShotSound() const {
    sound::SoundManager::Instance().Play(_shootSoundId);
}

void MagazineGunSkill::ActOutShot(Vector3 direction) const {
    // The round is already off the count, so zero marks the last one. An owner without IFireShoot
    // is passed over.
    if (const auto shooter = Owner().As<IFireShoot>()) shooter->FireShoot(direction, _currentAmmo == 0);
}

}  // namespace core
