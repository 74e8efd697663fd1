#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_control_node.h"

namespace level_scenarios {

/// Runs its children in a random order until one succeeds. Unlike `Any` it fails only when it is cancelled.
class ShuffledAny final : public LevelScenarioControlNode {
    Task<bool> ExecuteInternal(Context context) override { return RunUntil(true, Shuffled(), context, true); }

    ENGINE_FIELDS(ShuffledAny, LevelScenarioControlNode)
};

ENGINE_REGISTER(ShuffledAny, "LevelScenarios.Nodes.Control.ShuffledAny")

}  // namespace level_scenarios
