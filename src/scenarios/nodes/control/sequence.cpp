#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_control_node.h"

namespace level_scenarios {

/// Runs its children in order until one fails.
class Sequence final : public LevelScenarioControlNode {
    Task<bool> ExecuteInternal(Context context) override { return RunUntil(false, InOrder(), context, true); }

    ENGINE_FIELDS(Sequence, LevelScenarioControlNode)
};

ENGINE_REGISTER(Sequence, "LevelScenarios.Nodes.Control.Sequence")

}  // namespace level_scenarios
