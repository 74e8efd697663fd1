/*
 * The base class decides when and where to shoot, and this skill supplies the sound and the
 * pellets. A pellet flies straight until it touches a living character or its time runs out, then
 * goes back to the cache.
 */
#include "skills/hero/super_shotgun_skill.h"

#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/projectiles.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(SuperShotgunBullet)
ENGINE_REGISTER(SuperShotgunSkill)

void SuperShotgunBullet::Play(Vector3 direction, float maxDuration, float speed,
                              std::shared_ptr<const AreaDamageConfig> damageConfig, bool isUniqueSkill) {
    _damageConfig = std::move(damageConfig);
    _isUniqueSkill = isUniqueSkill;
    Node().SetUp(engine::ToVector2(direction));
    // Follows the node's own up axis, so the pellet flies the way it points.
    _rigidbody->SetVelocity(engine::ToVector2(Node().Up()) * speed);
    ReturnToCache(maxDuration);
}

void SuperShotgunBullet::OnTriggerEntered(engine::Collider& other) {
    const auto character = other.Node().Get<CharacterControllerBase>();
    // Colliders without a character and the dead do not stop the pellet, which flies on.
    if (!character || character->IsDead()) return;
    // Centred on the pellet and not on the character it touched, so others nearby are hurt as
    // well.
    SkillHelper::DoAreaDamageCalculated(Node().Position(), *_damageConfig, _isUniqueSkill);
    SkillHelper::ShowExplosionSmallFx(Node().Position(), _damageConfig->AreaDamageRadius());
    ReturnToCache();
}

void SuperShotgunSkill::PlaySound() const {
    sound::SoundManager::Instance().Play(sound::SoundId::SuperShotgun);
}

void SuperShotgunSkill::InitBullet(Vector3 direction, float speed, float duration) const {
    // Play takes the duration before the speed, the reverse of this method. Both are floats, so
    // the compiler would not notice a swap.
    TakeProjectile(_bullet, Node().Position())->Play(direction, duration, speed, _damageConfig, IsUniqueSkill());
}

}  // namespace core
