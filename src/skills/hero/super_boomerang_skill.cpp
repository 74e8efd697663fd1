/*
 * On each cooldown the skill releases a ring of blades that share one Spiral and differ in start
 * angle alone. A blade works out its place from its age and not from its last place, so the frame
 * rate does not bend the path.
 */
#include "skills/hero/super_boomerang_skill.h"

#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/projectiles.h"
#include "skills/hero/blade.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(SuperBoomerangBullet)
ENGINE_REGISTER(SuperBoomerangSkill)

void SuperBoomerangBullet::Play(const Spiral& spiral, std::shared_ptr<const BulletDamageConfig> damageConfig,
                                bool isUniqueSkill) {
    _blade->Initialize(std::move(damageConfig), isUniqueSkill);
    _spiral = spiral;
    // Taken once, so a hero who walks on does not drag the spiral along.
    _center = Node().Position2D();
    _timeStart = Clock::Now();
    // Moves the blade out to its start radius at once rather than at the next update.
    UpdatePosition();
    ReturnToCache(spiral.Duration);
}

void SuperBoomerangBullet::UpdatePosition() {
    const float age = Clock::Now() - _timeStart;
    const float radius = _spiral.StartRadius + _spiral.RadialSpeed * age;
    Node().SetPosition2D(_center + engine::Rotated({radius, 0.f}, _spiral.StartAngle + _spiral.AngularSpeed * age));
    Node().SetAngle(_spiral.RotationSpeed * age);
}

void SuperBoomerangSkill::MyFixedUpdate() {
    if (!_shotCooldown.TryAction()) return;
    SuperBoomerangBullet::Spiral spiral{_startRadius, 0.f, _angularSpeed, _radialSpeed, _rotationSpeed, _duration};
    for (int i = 0; i < _bulletsCount; ++i) {
        TakeProjectile(_bullet, Node().Position())->Play(spiral, _damageConfig, IsUniqueSkill());
        // With four blades the start angles are 0, 90, 180 and 270.
        spiral.StartAngle += 360.f / static_cast<float>(_bulletsCount);
    }
    sound::SoundManager::Instance().Play(sound::SoundId::SuperBoomerang);
}

}  // namespace core
