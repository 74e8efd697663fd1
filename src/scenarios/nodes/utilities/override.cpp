/*
 * Awaits the child to its end and then drops its result, so this node finishes no earlier than its
 * child and reports what `_result` says, success unless set otherwise.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_decorator_node.h"

namespace level_scenarios {

/// Runs its child and ends with a fixed result.
class Override final : public LevelScenarioDecoratorNode {
public:
    enum class Result { Failure, Success };
    ENGINE_NESTED_ENUM(Result, Failure, Success)

private:
    Task<bool> ExecuteInternal(Context context) override {
        co_await ExecuteChild(ChildNode(), context);
        co_return _result == Result::Success;
    }

    Result _result = Result::Success;
    ENGINE_FIELDS(Override, LevelScenarioDecoratorNode, _result)
};

ENGINE_REGISTER(Override, "LevelScenarios.Nodes.Utilities.Override")

}  // namespace level_scenarios
