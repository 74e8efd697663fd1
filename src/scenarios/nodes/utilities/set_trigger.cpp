#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Raises a trigger. Those who hear it act inside this call.
class SetTrigger final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context context) override {
        context.SetTrigger(_trigger, _actor);
        return Done();
    }

    std::string _trigger;
    std::string _actor;
    ENGINE_FIELDS(SetTrigger, LevelScenarioActionNode, _trigger, _actor)
};

ENGINE_REGISTER(SetTrigger, "LevelScenarios.Nodes.Utilities.SetTrigger")

}  // namespace level_scenarios
