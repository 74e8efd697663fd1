/*
 * Looks for an enemy bullet on whatever enters the trigger and returns it to its pool if it may be
 * neutralized. Anything else is ignored.
 */
#include "skills/hero/neutralizer_of_enemy_bullet.h"

#include "characters/enemies/enemy_bullet_base.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"

namespace core {

ENGINE_REGISTER(NeutralizerOfEnemyBullet)

void NeutralizerOfEnemyBullet::OnTriggerEntered(engine::Collider& other) {
    const auto bullet = other.Node().Get<EnemyBulletBase>();
    if (bullet && bullet->IsNeutralizable()) bullet->ReturnToCache();
}

}  // namespace core
