#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Succeeds the first time, and then at most once in its duration.
class Cooldown final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        if (_lastActivationTime > Clock::Now() - _duration) return Done(false);
        _lastActivationTime = Clock::Now();
        return Done();
    }

    float _duration = 0.f;
    float _lastActivationTime = std::numeric_limits<float>::lowest();
    ENGINE_FIELDS(Cooldown, LevelScenarioActionNode, _duration, _lastActivationTime)
};

ENGINE_REGISTER(Cooldown, "LevelScenarios.Nodes.Utilities.Cooldown")

}  // namespace level_scenarios
