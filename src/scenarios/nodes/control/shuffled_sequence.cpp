#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_control_node.h"

namespace level_scenarios {

/// Runs its children in a random order until one fails.
class ShuffledSequence final : public LevelScenarioControlNode {
    Task<bool> ExecuteInternal(Context context) override { return RunUntil(false, Shuffled(), context, true); }

    ENGINE_FIELDS(ShuffledSequence, LevelScenarioControlNode)
};

ENGINE_REGISTER(ShuffledSequence, "LevelScenarios.Nodes.Control.ShuffledSequence")

}  // namespace level_scenarios
