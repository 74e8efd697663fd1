#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_global_timer_node.h"

namespace level_scenarios {

/// Succeeds when the level's clock is in the given state.
class IsGlobalTimerPaused final : public LevelScenarioGlobalTimerNode {
    Task<bool> ExecuteInternal(Context context) override { return Done(context.IsGlobalTimerPaused() == Pause()); }

    ENGINE_FIELDS(IsGlobalTimerPaused, LevelScenarioGlobalTimerNode)
};

ENGINE_REGISTER(IsGlobalTimerPaused, "LevelScenarios.Nodes.Utilities.IsGlobalTimerPaused")

}  // namespace level_scenarios
