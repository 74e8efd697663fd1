/*
 * Registers the base class that carries the pause choice.
 */
#include "scenarios/nodes/level_scenario_global_timer_node.h"

#include "engine/core/register.h"

namespace level_scenarios {

ENGINE_REGISTER(LevelScenarioGlobalTimerNode)

}  // namespace level_scenarios
