#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_global_timer_node.h"

namespace level_scenarios {

/// Takes or releases one pause of the level's clock.
class SetGlobalTimerPause final : public LevelScenarioGlobalTimerNode {
    Task<bool> ExecuteInternal(Context context) override {
        context.PauseGlobalTimer(Pause());
        return Done();
    }

    ENGINE_FIELDS(SetGlobalTimerPause, LevelScenarioGlobalTimerNode)
};

ENGINE_REGISTER(SetGlobalTimerPause, "LevelScenarios.Nodes.Utilities.SetGlobalTimerPause")

}  // namespace level_scenarios
