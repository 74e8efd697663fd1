#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_decorator_node.h"

namespace level_scenarios {

/// Ends with the opposite of its child's result.
class Inverse final : public LevelScenarioDecoratorNode {
    Task<bool> ExecuteInternal(Context context) override { co_return !co_await ExecuteChild(ChildNode(), context); }

    ENGINE_FIELDS(Inverse, LevelScenarioDecoratorNode)
};

ENGINE_REGISTER(Inverse, "LevelScenarios.Nodes.Utilities.Inverse")

}  // namespace level_scenarios
