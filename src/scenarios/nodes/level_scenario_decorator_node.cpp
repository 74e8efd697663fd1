/*
 * Registers the base class whose behaviour is written in its header.
 */
#include "scenarios/nodes/level_scenario_decorator_node.h"

#include "engine/core/register.h"

namespace level_scenarios {

ENGINE_REGISTER(LevelScenarioDecoratorNode)

}  // namespace level_scenarios
