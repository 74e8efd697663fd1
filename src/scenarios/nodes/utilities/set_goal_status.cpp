/*
 * Looks the goal up by its key and writes one of two values that the goal itself supplies, so the
 * status is expressed in points.
 */
#include "engine/core/register.h"
#include "scenarios/goal.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Sets a goal to its target or to its loss value.
class SetGoalStatus final : public LevelScenarioActionNode {
public:
    enum class Status { Failure, Success };
    ENGINE_NESTED_ENUM(Status, Failure, Success)

private:
    Task<bool> ExecuteInternal(Context context) override {
        const GoalValue goal = context.GetGoalPoints(_goal);
        // Must come before the write, which reads the value through `goal.Goal`, a null pointer
        // when the key names no goal.
        if (!goal) return MissingGoal(_goal);
        context.SetGoalPoints(_goal, _status == Status::Success ? goal.Goal->TargetValue() : goal.Goal->LossValue());
        return Done();
    }

    std::string _goal;
    Status _status = Status::Success;
    ENGINE_FIELDS(SetGoalStatus, LevelScenarioActionNode, _goal, _status)
};

ENGINE_REGISTER(SetGoalStatus, "LevelScenarios.Nodes.Utilities.SetGoalStatus")

}  // namespace level_scenarios
