/*
 * Fires fans of pellets from a magazine. One timer refills it and another spaces the shots, and a
 * shot costs one round however many pellets it has. The fan is centred on the nearest enemy in
 * range, or else on where the owner looks. The subclass launches each pellet and plays the sound.
 */
#include "skills/hero/shotgun_skill_base.h"

#include "battle/core.h"
#include "characters/base/character_controller_base.h"
#include "characters/base/skill_owner.h"
#include "engine/core/register.h"
#include "frame/engine/random.h"
#include "skills/framework/player_stat.h"
#include "skills/framework/skill_helper.h"

namespace core {

ENGINE_REGISTER(ShotgunSkillBase)

void ShotgunSkillBase::Initialize() {
    _reloadCooldown.Initialize();
    _shotCooldown.Initialize();
    _shootRadius.Initialize(PlayerStatType::ShootRange);
    _bulletSpeedMin.Initialize(PlayerStatType::BulletSpeed);
    _bulletSpeedMax.Initialize(PlayerStatType::BulletSpeed);
}

void ShotgunSkillBase::Dispose() {
    _reloadCooldown.Dispose();
    _shotCooldown.Dispose();
    _shootRadius.Dispose();
    _bulletSpeedMin.Dispose();
    _bulletSpeedMax.Dispose();
}

void ShotgunSkillBase::MyFixedUpdate() {
    if (_reloadCooldown.TryAction()) _currentAmmo = _maxAmmo;
    // Ammo is tested first, so an empty magazine does not use up the shot timer.
    if (_currentAmmo <= 0 || !_shotCooldown.TryAction()) return;
    --_currentAmmo;
    const auto enemy = SkillHelper::GetNearestEnemy(Owner()->Position(), _shootRadius.Value());
    Shoot(enemy ? enemy->Position() - Node().Position() : engine::ToVector3(Owner()->LookDirection()));
}

void ShotgunSkillBase::Shoot(Vector3 dir) {
    utils::IRandom& random = Core::Instance().Random();
    // The fan begins half its angle to one side of the aim: an aim of 90 degrees and a fan of 40
    // give an edge of 70, and pellets between 70 and 110.
    const float edge = engine::SignedAngle({0, 1}, engine::ToVector2(dir)) - _shootAngle / 2.f;
    for (int i = 0; i < _bulletsInShotCount; ++i) {
        const Vector2 direction = engine::Rotated({0, 1}, edge + AngleInFan(i));
        const float speed = random.NextRange(_bulletSpeedMin.Value(), _bulletSpeedMax.Value());
        const float duration = random.NextRange(_bulletDurationMin, _bulletDurationMax);
        InitBullet(engine::ToVector3(direction), speed, duration);
    }
    if (const auto shooter = Owner().As<IFireShoot>()) shooter->FireShoot(dir, _currentAmmo == 0);
    PlaySound();
}

// Measured from the edge of the fan, so it runs from 0 to _shootAngle.
float ShotgunSkillBase::AngleInFan(int index) const {
    utils::IRandom& random = Core::Instance().Random();
    if (_spreadMode == BulletsSpreadMode::Random) return random.NextRange(0.f, _shootAngle);

    const int last = _bulletsInShotCount - 1;
    // Five pellets over 40 degrees stand 10 apart, from 0 to 40. The test avoids a division by
    // zero for a single pellet.
    const float step = last > 0 ? _shootAngle / static_cast<float>(last) : 0.f;
    const float even = step * static_cast<float>(index);
    if (_spreadMode == BulletsSpreadMode::Regular) return even;
    // Shifts a pellet by up to half a step, so neighbours don't cross, and the outer two move only
    // inwards, which keeps the fan within its angle. With a step of 10, index 0 falls between 0
    // and 5, and index 1 between 5 and 15.
    return even + random.NextRange(index == 0 ? 0.f : -step / 2.f, index == last ? 0.f : step / 2.f);
}

}  // namespace core
