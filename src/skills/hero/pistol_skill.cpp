/*
 * Fires one bullet along the direction that the base class finds.
 */
#include "skills/hero/pistol_skill.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(PistolSkill)

void PistolSkill::Shoot() {
    constexpr float MuzzleDistance = 1.f;
    const Vector3 direction = FindShotDirection();
    PlayShotSound();
    // Normalized, so the bullet starts one unit ahead however far the enemy is.
    LaunchBullet(Node().Position() + engine::Normalized(direction) * MuzzleDistance, direction);
    ActOutShot(direction);
}

}  // namespace core
