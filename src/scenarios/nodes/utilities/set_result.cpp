/*
 * Succeeds or fails at once as its field says, without using the context; unless it is set
 * otherwise, it fails.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Ends with a fixed result.
class SetResult final : public LevelScenarioActionNode {
public:
    enum class Result { Failure, Success };
    ENGINE_NESTED_ENUM(Result, Failure, Success)

private:
    Task<bool> ExecuteInternal(Context) override { return Done(_result == Result::Success); }

    Result _result = Result::Failure;
    ENGINE_FIELDS(SetResult, LevelScenarioActionNode, _result)
};

ENGINE_REGISTER(SetResult, "LevelScenarios.Nodes.Utilities.SetResult")

}  // namespace level_scenarios
