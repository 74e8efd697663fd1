#pragma once

#include "scenarios/nodes/level_scenario_node.h"

namespace level_scenarios {

/// A leaf of the script: it does one thing.
class LevelScenarioActionNode : public LevelScenarioNode {
public:
    ChildrenType GetChildrenType() const final { return ChildrenType::None; }
    void SetChild(int index, Owned<LevelScenarioNode> node) final;

protected:
    static Task<bool> MissingGoal(const std::string& key);

private:
    Owned<LevelScenarioNode>* Slot(int) final { return nullptr; }

    ENGINE_FIELDS(LevelScenarioActionNode, LevelScenarioNode)
};

}  // namespace level_scenarios
