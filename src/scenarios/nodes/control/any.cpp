#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_control_node.h"

namespace level_scenarios {

/// Runs its children in order until one succeeds.
class Any final : public LevelScenarioControlNode {
    Task<bool> ExecuteInternal(Context context) override { return RunUntil(true, InOrder(), context, false); }

    ENGINE_FIELDS(Any, LevelScenarioControlNode)
};

ENGINE_REGISTER(Any, "LevelScenarios.Nodes.Control.Any")

}  // namespace level_scenarios
