/*
 * Registers the asset type that holds a substitute action cycle.
 */
#include "characters/boss/boss_behaviours.h"

#include "characters/boss/enemy_cycle_action_base.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(BossBehaviours)

}  // namespace core
