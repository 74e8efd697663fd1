/*
 * Runs two timers: the reload timer refills the ammunition, and the shot timer spaces out the
 * throws that use it up. Both are polled on fixed steps, and one step throws one boomerang at
 * most.
 */
#include "skills/hero/boomerang_skill.h"

#include "engine/core/register.h"
#include "frame/engine/random.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/player_stat.h"
#include "skills/framework/projectiles.h"
#include "skills/hero/boomerang_bullet.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(BoomerangSkill)

void BoomerangSkill::Initialize() {
    _reloadCooldown.Initialize();
    _throwRange.Initialize(PlayerStatType::ShootRange);
    _speed.Initialize(PlayerStatType::BulletSpeed);
}

void BoomerangSkill::Dispose() {
    _reloadCooldown.Dispose();
    _throwRange.Dispose();
    _speed.Dispose();
}

void BoomerangSkill::MyFixedUpdate() {
    // A reload sets the full count and does not add to what is left.
    if (_reloadCooldown.TryAction()) _currentAmmo = _maxAmmo;
    if (_currentAmmo <= 0 || !_shotCooldown.TryAction()) return;
    --_currentAmmo;
    Shoot();
}

void BoomerangSkill::Shoot() {
    constexpr float LeastTurn = 45.f;
    // The turn lies between 45 and 315 degrees, so the new direction differs from the last by at
    // least 45 either way: 100 plus a turn of 200 gives 300.
    _lastShootAngle += Core::Instance().Random().NextRange(LeastTurn, 360.f - LeastTurn);
    const Vector3 from = Node().Position();
    const Vector3 to = from + engine::ToVector3(engine::Rotated({0.f, _throwRange.Value()}, _lastShootAngle));
    TakeProjectile(_bullet, from)->Play(to, _speed.Value(), _rotationSpeed, _damageConfig, IsUniqueSkill());
    sound::SoundManager::Instance().Play(sound::SoundId::Boomerang);
}

}  // namespace core
