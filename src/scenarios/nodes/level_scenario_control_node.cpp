/*
 * Holds the shared run loop for nodes with many children, and the shuffle, which works on a copy
 * and leaves the stored order alone.
 */
#include "scenarios/nodes/level_scenario_control_node.h"

#include "engine/core/register.h"
#include "frame/utils/collection_extensions.h"

namespace level_scenarios {

ENGINE_REGISTER(LevelScenarioControlNode)

LevelScenarioControlNode::Nodes LevelScenarioControlNode::Shuffled() const {
    Nodes nodes = InOrder();
    utils::ListExtensions::ShuffleSelf(nodes);
    return nodes;
}

Task<bool> LevelScenarioControlNode::RunUntil(bool decisive, Nodes nodes, Context context, bool otherwise) {
    for (const Ref<LevelScenarioNode>& node : nodes) {
        // The result is looked at before the cancellation, so a decisive child counts even if the
        // run was cancelled meanwhile.
        if (co_await ExecuteChild(node, context) == decisive) co_return decisive;
        if (context.IsCanceled()) co_return false;
    }
    co_return otherwise;
}

}  // namespace level_scenarios
