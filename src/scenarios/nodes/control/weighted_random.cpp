/*
 * Draws one child in proportion to its weight and returns that child's result. Pick does the draw
 * and gives an index, which ExecuteInternal turns into the child to run.
 */
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_node.h"

namespace level_scenarios {

/// Runs one of its children, chosen by weight. With no weight at all, each is as likely as the next.
class WeightedRandom final : public LevelScenarioNode {
public:
    struct Child {
        float Weight = 100.f;
        Owned<LevelScenarioNode> Event;
        ENGINE_RECORD(Child, Weight, Event)
    };

    ChildrenType GetChildrenType() const override { return ChildrenType::Multiple; }
    void InsertChild(int index, Owned<LevelScenarioNode> node) override {
        InsertElement(_children, Child{.Event = std::move(node)}, index);
    }
    void RemoveChild(int index) override { RemoveElement(_children, index); }

private:
    Task<bool> ExecuteInternal(Context context) override { return ExecuteChild(GetChild(Pick()), context); }

    int Pick() const {
        float sum = 0.f;
        for (const Child& child : _children) sum += child.Weight;
        if (_children.empty()) return -1;
        // Without this case every draw would be 0 and the loop below could not choose fairly.
        if (sum <= 0.f) return engine::GlobalRandom::Range(0, ChildrenCount());

        float draw = engine::GlobalRandom::RangeInclusive(0.f, sum);
        for (int index = 0; const Child& child : _children) {
            // With weights 100, 50 and 50, a draw of 120 passes the first child, becomes 20 and
            // lands on the second.
            if (draw < child.Weight) return index;
            draw -= child.Weight;
            ++index;
        }
        // Reached when the draw equals the sum, which the inclusive range allows, or when rounding
        // leaves a little over.
        return ChildrenCount() - 1;
    }

    Owned<LevelScenarioNode>* Slot(int index) override { return EventSlot(_children, index); }

    std::vector<Child> _children;
    ENGINE_FIELDS(WeightedRandom, LevelScenarioNode, _children)
};

ENGINE_REGISTER(WeightedRandom, "LevelScenarios.Nodes.Control.WeightedRandom")

}  // namespace level_scenarios
