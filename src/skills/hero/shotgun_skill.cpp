/*
 * Supplies the sound and the pellets for a shot that the base class has worked out, taking one
 * pooled bullet for each call of InitBullet.
 */
#include "skills/hero/shotgun_skill.h"

#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/bullet_straight.h"
#include "skills/framework/projectiles.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(ShotgunSkill)

void ShotgunSkill::PlaySound() const {
    sound::SoundManager::Instance().Play(sound::SoundId::Shotgun);
}

void ShotgunSkill::InitBullet(Vector3 direction, float speed, float duration) const {
    // Play takes the duration before the speed, the reverse of the order here.
    TakeProjectile(_bullet, Node().Position())
        ->Play(direction, duration, speed, _damageConfig, SkillId(), SkillLevel(), IsUniqueSkill(),
               _isReflectingFromScreenBounds);
}

}  // namespace core
