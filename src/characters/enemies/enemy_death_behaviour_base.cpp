/*
 * Registers the base class that enemy death behaviours derive from.
 */
#include "characters/enemies/enemy_death_behaviour_base.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(EnemyDeathBehaviourBase)

}  // namespace core
