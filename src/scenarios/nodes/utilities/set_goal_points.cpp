/*
 * Hands the key and the points to the context and reports success without looking the goal up, so
 * the node itself does not notice a key that names no goal.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Sets a goal's value.
class SetGoalPoints final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context context) override {
        context.SetGoalPoints(_goal, _points);
        return Done();
    }

    std::string _goal;
    int _points = 1;
    ENGINE_FIELDS(SetGoalPoints, LevelScenarioActionNode, _goal, _points)
};

ENGINE_REGISTER(SetGoalPoints, "LevelScenarios.Nodes.Utilities.SetGoalPoints")

}  // namespace level_scenarios
