/*
 * Asks the context to reset its global timer and succeeds in the same call; the node keeps no
 * state between runs.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Restarts the time that the display shows.
class ResetGlobalTimer final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context context) override {
        context.ResetGlobalTimer();
        return Done();
    }

    ENGINE_FIELDS(ResetGlobalTimer, LevelScenarioActionNode)
};

ENGINE_REGISTER(ResetGlobalTimer, "LevelScenarios.Nodes.Utilities.ResetGlobalTimer")

}  // namespace level_scenarios
