/*
 * Takes one child at random from the ordered list on each run and hands back that child's result
 * as its own, so the rest are not run.
 */
#include "engine/core/register.h"
#include "frame/utils/collection_extensions.h"
#include "scenarios/nodes/level_scenario_control_node.h"

namespace level_scenarios {

/// Runs one of its children.
class Random final : public LevelScenarioControlNode {
    Task<bool> ExecuteInternal(Context context) override {
        return ExecuteChild(utils::ListExtensions::GetRandomItem(InOrder()), context);
    }

    ENGINE_FIELDS(Random, LevelScenarioControlNode)
};

ENGINE_REGISTER(Random, "LevelScenarios.Nodes.Control.Random")

}  // namespace level_scenarios
