/*
 * Registers the abstract reward base with the engine under a dotted name.
 */
#include "progress/reward_base.h"

#include "engine/core/register.h"

namespace command_processor {

ENGINE_REGISTER(RewardBase, "CommandProcessor.Rewards.RewardBase")

}  // namespace command_processor
