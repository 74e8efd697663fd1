/*
 * Reads a goal's current points once and compares them with the values set on the node, ending at
 * once with the answer. The operator decides which field counts: `_status` for Status, `_range`
 * for the two range tests and `_points` for the others. It does not wait for the goal to change,
 * so repeating the test is up to the nodes around it.
 */
#include "engine/core/register.h"
#include "scenarios/goal.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Succeeds when a goal passes a test.
class Condition final : public LevelScenarioActionNode {
public:
    enum class Operator {
        Status,
        Equals,
        NotEquals,
        Greater,
        GreaterOrEquals,
        Less,
        LessOrEquals,
        InRange,
        OutOfRange
    };
    ENGINE_NESTED_ENUM(Operator, Status, Equals, NotEquals, Greater, GreaterOrEquals, Less, LessOrEquals, InRange,
                       OutOfRange)

    struct PointsRange {
        int _min = 0;
        int _max = 1;

        // The two bounds may be given in either order. With `_min` 5 and `_max` 2 the range is 2
        // to 5, and both 2 and 5 belong to it.
        int Min() const { return std::min(_min, _max); }
        int Max() const { return std::max(_min, _max); }
        bool Contains(int value) const { return Min() <= value && value <= Max(); }
        ENGINE_RECORD(PointsRange, _min, _max)
    };

private:
    Task<bool> ExecuteInternal(Context context) override {
        const GoalValue goal = context.GetGoalPoints(_goal);
        // Holds reads through the goal, so an unknown name has to end here, as a logged failure.
        if (!goal) return MissingGoal(_goal);
        return Done(Holds(goal));
    }

    bool Holds(GoalValue goal) const {
        switch (_operator) {
            case Operator::Status:
                return goal.Goal->GetStatus(goal.Value) == _status;
            case Operator::Equals:
                return goal.Value == _points;
            case Operator::NotEquals:
                return goal.Value != _points;
            case Operator::Greater:
                return goal.Value > _points;
            case Operator::GreaterOrEquals:
                return goal.Value >= _points;
            case Operator::Less:
                return goal.Value < _points;
            case Operator::LessOrEquals:
                return goal.Value <= _points;
            case Operator::InRange:
                return _range.Contains(goal.Value);
            case Operator::OutOfRange:
                return !_range.Contains(goal.Value);
        }
        // Reached only if the operator holds a number outside the enum, as every named one returns
        // above.
        throw std::out_of_range("Unknown comparison");
    }

    std::string _goal;
    Operator _operator = Operator::Status;
    int _points = 1;
    PointsRange _range;
    LevelGoalStatus _status = LevelGoalStatus::Success;
    ENGINE_FIELDS(Condition, LevelScenarioActionNode, _goal, _operator, _points, _range, _status)
};

ENGINE_REGISTER(Condition, "LevelScenarios.Nodes.Utilities.Condition")

}  // namespace level_scenarios
