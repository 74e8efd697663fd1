/*
 * Builds counting, reading, searching and replacing children on the single virtual Slot. Counting
 * and searching stop at the first index without a place, so a node must give its places from 0
 * upwards without gaps.
 */
#include "scenarios/nodes/node_tree.h"

#include "scenarios/nodes/level_scenario_node.h"

namespace level_scenarios {

int ILevelScenarioNode::ChildrenCount() const {
    int count = 0;
    while (Peek(count)) ++count;
    return count;
}

Ref<LevelScenarioNode> ILevelScenarioNode::GetChild(int index) const {
    return Peek(index) ? Peek(index)->Get() : nullptr;
}

int ILevelScenarioNode::GetChildIndex(const Ref<LevelScenarioNode>& node) const {
    for (int index = 0; Peek(index); ++index) {
        if (GetChild(index) == node) return index;
    }
    return -1;
}

void ILevelScenarioNode::SetChild(int index, Owned<LevelScenarioNode> node) {
    if (auto* slot = Slot(index)) *slot = std::move(node);
}

}  // namespace level_scenarios
