#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Waits on game time, whether or not the level's clock is paused.
class Delay final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context context) override {
        return WaitFor(context, [end = Clock::Now() + _delay] { return Clock::Now() >= end; });
    }

    float _delay = 0.f;
    ENGINE_FIELDS(Delay, LevelScenarioActionNode, _delay)
};

ENGINE_REGISTER(Delay, "LevelScenarios.Nodes.Utilities.Delay")

}  // namespace level_scenarios
