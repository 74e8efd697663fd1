/*
 * Registers the enemy hazards' base class with the engine.
 */
#include "characters/enemies/enemy_bullet_base.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(EnemyBulletBase)

}  // namespace core
