/*
 * Adds a fixed number of points, 1 unless set otherwise, to the goal with the given name through
 * the run's context, and succeeds without looking at the goal's new value.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Adds to a goal.
class AddGoalPoints final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context context) override {
        context.AddGoalPoints(_goal, _points);
        return Done();
    }

    std::string _goal;
    int _points = 1;
    ENGINE_FIELDS(AddGoalPoints, LevelScenarioActionNode, _goal, _points)
};

ENGINE_REGISTER(AddGoalPoints, "LevelScenarios.Nodes.Utilities.AddGoalPoints")

}  // namespace level_scenarios
