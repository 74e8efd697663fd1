/*
 * Plays a list of timed events one after another. Inserting gives a new record a time that fits
 * its neighbours, and a run copies the records and then waits and executes them in turn. The first
 * event that fails, or a cancelled context, ends the run with false.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_node.h"

namespace level_scenarios {

/// Runs its children in order, each not before its time. The timeline's clock stands still while a child runs.
class Timeline final : public LevelScenarioNode {
public:
    struct Child {
        int Time = 0;  // seconds
        Owned<LevelScenarioNode> Event;
        ENGINE_RECORD(Child, Time, Event)
    };

    ChildrenType GetChildrenType() const override { return ChildrenType::Multiple; }
    void InsertChild(int index, Owned<LevelScenarioNode> node) override {
        // TimeBetween must see the list as it was before the insertion, when `index` still names
        // the element that will follow.
        InsertElement(_children, Child{.Time = TimeBetween(index), .Event = std::move(node)}, index);
    }
    void RemoveChild(int index) override { RemoveElement(_children, index); }
    void SetChildTime(int index, int time) {
        if (IsIndexOf(_children, index)) _children[index].Time = time;
    }

private:
    Task<bool> ExecuteInternal(Context context) override {
        // The records as they are now, so that editing them does not disturb a run.
        std::vector<std::pair<int, Ref<LevelScenarioNode>>> records;
        for (const Child& child : _children) records.emplace_back(child.Time, child.Event);

        float clock = 0.f;
        for (const auto& [time, event] : records) {
            // With times 2 and 5, the second child starts about 3 seconds after the first has
            // ended, however long that took. A time already reached starts its child without
            // waiting a frame.
            for (const auto due = static_cast<float>(time); clock < due; clock += Clock::Delta()) {
                co_await engine::NextFrame();
                if (context.IsCanceled()) co_return false;
            }
            if (!co_await ExecuteChild(event, context) || context.IsCanceled()) co_return false;
        }
        co_return true;
    }

    // Between times 2 and 5 the result is 3, as the division drops the half. At either end it
    // copies the only neighbour's time, and in an empty list it is 0.
    int TimeBetween(int index) const {
        const bool hasBefore = IsIndexOf(_children, index - 1), hasAfter = IsIndexOf(_children, index);
        if (hasBefore && hasAfter) return (_children[index - 1].Time + _children[index].Time) / 2;
        return hasBefore ? _children[index - 1].Time : hasAfter ? _children[index].Time : 0;
    }

    Owned<LevelScenarioNode>* Slot(int index) override { return EventSlot(_children, index); }

    std::vector<Child> _children;
    ENGINE_FIELDS(Timeline, LevelScenarioNode, _children)
};

ENGINE_REGISTER(Timeline, "LevelScenarios.Nodes.Control.Timeline")

}  // namespace level_scenarios
