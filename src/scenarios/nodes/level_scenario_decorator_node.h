/*
 * Keeps one owned child and offers it to the tree code as index 0, the only index with a place, so
 * the count is 1 even while it is empty.
 */
#pragma once

#include "scenarios/nodes/level_scenario_node.h"

namespace level_scenarios {

/// A node wrapped around one child.
class LevelScenarioDecoratorNode : public LevelScenarioNode {
public:
    ChildrenType GetChildrenType() const final { return ChildrenType::Single; }
    Ref<LevelScenarioNode> ChildNode() const { return _target; }

private:
    Owned<LevelScenarioNode>* Slot(int index) final { return index == 0 ? &_target : nullptr; }

    Owned<LevelScenarioNode> _target;
    ENGINE_FIELDS(LevelScenarioDecoratorNode, LevelScenarioNode, _target)
};

}  // namespace level_scenarios
