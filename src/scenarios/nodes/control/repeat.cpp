#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_loop_node.h"

namespace level_scenarios {

/// Runs its child until it fails or the count runs out.
class Repeat final : public LevelScenarioLoopNode {
    Task<bool> ExecuteInternal(Context context) override { return LoopUntil(false, context); }

    ENGINE_FIELDS(Repeat, LevelScenarioLoopNode)
};

ENGINE_REGISTER(Repeat, "LevelScenarios.Nodes.Control.Repeat")

}  // namespace level_scenarios
