/*
 * A shot finds its direction once, so the bullet and the acted-out shot agree on it.
 */
#include "skills/hero/sniper_rifle_skill.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(SniperRifleSkill)

void SniperRifleSkill::Shoot() {
    const Vector3 direction = FindShotDirection();
    LaunchBullet(Node().Position(), direction);
    ActOutShot(direction);
    PlayShotSound();
}

}  // namespace core
