#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_loop_node.h"

namespace level_scenarios {

/// Runs its child until it succeeds or the count runs out.
class Retry final : public LevelScenarioLoopNode {
    Task<bool> ExecuteInternal(Context context) override { return LoopUntil(true, context); }

    ENGINE_FIELDS(Retry, LevelScenarioLoopNode)
};

ENGINE_REGISTER(Retry, "LevelScenarios.Nodes.Control.Retry")

}  // namespace level_scenarios
