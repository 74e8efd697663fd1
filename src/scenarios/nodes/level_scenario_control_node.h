#pragma once

#include "scenarios/nodes/level_scenario_node.h"

namespace level_scenarios {

/// A node that runs a plain list of children in some order.
class LevelScenarioControlNode : public LevelScenarioNode {
public:
    ChildrenType GetChildrenType() const final { return ChildrenType::Multiple; }
    void InsertChild(int index, Owned<LevelScenarioNode> node) final {
        InsertElement(Children, std::move(node), index);
    }
    void RemoveChild(int index) final { RemoveElement(Children, index); }

protected:
    using Nodes = std::vector<Ref<LevelScenarioNode>>;

    /// The children as they are now, so that editing them does not disturb a run.
    Nodes InOrder() const { return {Children.begin(), Children.end()}; }
    Nodes Shuffled() const;
    /// Runs the nodes one after another until one ends in `decisive`, which is then the result. It fails when it is
    /// cancelled between two nodes, and gives `otherwise` after the last.
    Task<bool> RunUntil(bool decisive, Nodes nodes, Context context, bool otherwise);

private:
    Owned<LevelScenarioNode>* Slot(int index) final { return IsIndexOf(Children, index) ? &Children[index] : nullptr; }

    std::vector<Owned<LevelScenarioNode>> Children;
    ENGINE_FIELDS(LevelScenarioControlNode, LevelScenarioNode, Children)
};

}  // namespace level_scenarios
