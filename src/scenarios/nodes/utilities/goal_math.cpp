/*
 * Looks up the target and the first operand, and the second operand only when assigning. A key
 * that names no goal ends the node through MissingGoal before anything is written. Assigning
 * stores what Compute returns, copying stores the first operand's value, and moving writes both
 * goals. Copying or moving a goal onto itself writes nothing and still succeeds.
 */
#include "engine/core/register.h"
#include "scenarios/goal.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Computes one goal from others. Arithmetic wraps at 32 bits, and dividing by zero gives zero.
class GoalMath final : public LevelScenarioActionNode {
public:
    enum class Operation { Assign, Copy, Move };
    ENGINE_NESTED_ENUM(Operation, Assign, Copy, Move)
    enum class Operator { Add, Subtract, Multiply, Divide };
    ENGINE_NESTED_ENUM(Operator, Add, Subtract, Multiply, Divide)

private:
    Task<bool> ExecuteInternal(Context context) override {
        const GoalValue target = context.GetGoalPoints(_targetGoal);
        if (!target) return MissingGoal(_targetGoal);
        const GoalValue a = context.GetGoalPoints(_operandA);
        if (!a) return MissingGoal(_operandA);

        if (_operation == Operation::Assign) {
            const GoalValue b = context.GetGoalPoints(_operandB);
            if (!b) return MissingGoal(_operandB);
            context.SetGoalPoints(_targetGoal, static_cast<int>(Compute(a.Value, b.Value)));
        } else if (a.Goal != target.Goal && _operation == Operation::Copy) {
            context.SetGoalPoints(_targetGoal, a.Value);
        } else if (a.Goal != target.Goal) {  // a move: what does not fit into the target stays behind
            const std::int64_t sum = std::int64_t{target.Value} + a.Value;
            // If the target holds 7, the operand 5, and EstimateValue answers 10 for the sum of
            // 12, the target gets 10 and the operand keeps 2, so the total is unchanged.
            const int moved = target.Goal->EstimateValue(static_cast<int>(sum));
            context.SetGoalPoints(_targetGoal, moved);
            context.SetGoalPoints(_operandA, static_cast<int>(sum - moved));
        }
        return Done();
    }

    // Works in 64 bits so that no pair of 32-bit operands overflows: -2147483648 / -1 gives
    // 2147483648 here, which the caller's cast turns into -2147483648.
    std::int64_t Compute(std::int64_t a, std::int64_t b) const {
        switch (_operator) {
            case Operator::Add:
                return a + b;
            case Operator::Subtract:
                return a - b;
            case Operator::Multiply:
                return a * b;
            case Operator::Divide:
                return b == 0 ? 0 : a / b;
        }
        throw std::out_of_range("Unknown operator");
    }

    Operation _operation = Operation::Assign;
    Operator _operator = Operator::Add;
    std::string _operandA;
    std::string _operandB;
    std::string _targetGoal;
    ENGINE_FIELDS(GoalMath, LevelScenarioActionNode, _operation, _operator, _operandA, _operandB, _targetGoal)
};

ENGINE_REGISTER(GoalMath, "LevelScenarios.Nodes.Utilities.GoalMath")

}  // namespace level_scenarios
