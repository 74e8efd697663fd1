/*
 * Turns named triggers into runs of child nodes. While ExecuteInternal waits, `_run` holds the
 * state of the current run, and OnTrigger looks there for matching entries and fires them. Fire
 * counts starts and ends, and the waiting loop reads those counts and the failure flag at the end
 * of each frame.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_node.h"

namespace level_scenarios {

/// Listens for named triggers and starts the children bound to them. It ends once every required child has had all its
/// runs, or one run has failed; runs still going then carry on until the level stops.
class TriggerEvents final : public LevelScenarioNode, public ITriggerListener {
public:
    enum class TriggerMode { Unlimited = 1, Optional = 2, AnyActor = 4 };
    ENGINE_NESTED_ENUM(TriggerMode, Unlimited, Optional, AnyActor)

    struct TriggerSettings {
        std::string Id;
        std::string Actor;
        int Limit = 1;
        std::vector<TriggerMode> Mode;
        float Cooldown = 0.f;

        bool Has(TriggerMode flag) const { return std::ranges::count(Mode, flag) > 0; }
        bool HasLimit() const { return !Has(TriggerMode::Unlimited); }
        bool Required() const { return !Has(TriggerMode::Optional); }
        bool AnyActor() const { return Has(TriggerMode::AnyActor); }
        // With a limit of 2, counts 0 and 1 give false and 2 gives true. Without a limit it is
        // false for any count.
        bool IsCompleted(int count) const { return HasLimit() && count >= Limit; }
        ENGINE_RECORD(TriggerSettings, Id, Actor, Limit, Mode, Cooldown)
    };

    struct Child {
        TriggerSettings Trigger;
        Owned<LevelScenarioNode> Event;

        bool IsValid() const { return !Trigger.Id.empty(); }
        ENGINE_RECORD(Child, Trigger, Event)
    };

    ChildrenType GetChildrenType() const override { return ChildrenType::Multiple; }
    void InsertChild(int index, Owned<LevelScenarioNode> node) override {
        InsertElement(_children, Child{.Event = std::move(node)}, index);
    }
    void RemoveChild(int index) override { RemoveElement(_children, index); }

    void OnTrigger(const std::string& trigger, const std::string& actor) override {
        // The local copy keeps the entries alive through both loops, even if `_run` is cleared
        // meanwhile.
        const auto run = _run;
        if (!run) return;
        for (const bool anyActor : {false, true}) {  // children bound to this very actor go first
            for (std::size_t i = 0; i < run->Entries.size(); ++i) {
                const TriggerSettings& settings = run->Entries[i].Trigger;
                if (settings.Id == trigger && settings.AnyActor() == anyActor &&
                    (anyActor || settings.Actor == actor)) {
                    // Not awaited, so one trigger can set several children going.
                    Fire(run, i).Forget();
                }
            }
        }
    }

private:
    struct Entry {
        TriggerSettings Trigger;
        Ref<LevelScenarioNode> Event;
        // Starts caps new runs, and Ends decides when the entry is satisfied. With a limit of 2, a
        // third trigger is ignored even while the first two runs are still going.
        int Starts = 0;
        int Ends = 0;
        float LastActivation = 0.f;

        // A required child without a limit is never satisfied, so the node then listens until a
        // run fails or it is cancelled.
        bool IsSatisfied() const { return !Trigger.Required() || (Ends > 0 && Trigger.IsCompleted(Ends)); }
    };

    struct Run {
        Context ChildContext;
        std::vector<Entry> Entries;
        bool Failed = false;
    };

    Task<bool> ExecuteInternal(Context context) override {
        // Tied to the level and not to this node's context, which lets runs outlive the node. That
        // is why cancelling the node has to cancel them by hand below.
        const CancellationSource children(context.LevelToken());
        const auto run = _run = std::make_shared<Run>(Context(context, children.Token()));
        for (const Child& child : _children) {
            if (child.IsValid()) run->Entries.push_back({child.Trigger, child.Event});
        }

        // With no valid entries the condition holds at once and the node succeeds without waiting.
        while (!run->Failed && !context.IsCanceled() && !std::ranges::all_of(run->Entries, &Entry::IsSatisfied))
            co_await engine::EndOfFrame();
        // From here on OnTrigger does nothing. Runs in progress hold their own pointer to the
        // state.
        _run = nullptr;
        if (context.IsCanceled()) children.Cancel();
        co_return !run->Failed;
    }

    // Takes the pointer by value so that the state outlives the await. The entry reference stays
    // good because the list does not grow once it is filled.
    Task<> Fire(std::shared_ptr<Run> run, std::size_t index) {
        Entry& entry = run->Entries[index];
        if (entry.Trigger.IsCompleted(entry.Starts)) co_return;
        if (entry.Trigger.Cooldown > 0.f) {
            // A trigger that comes too early is dropped and does not prolong the cooldown. With 5
            // seconds, triggers at 10, 13 and 16 give runs at 10 and 16.
            if (Clock::Now() - entry.LastActivation < entry.Trigger.Cooldown) co_return;
            entry.LastActivation = Clock::Now();
        }
        ++entry.Starts;
        if (!co_await ExecuteAside(entry.Event, run->ChildContext, true)) run->Failed = true;
        ++entry.Ends;
    }

    Owned<LevelScenarioNode>* Slot(int index) override { return EventSlot(_children, index); }

    std::shared_ptr<Run> _run;  // set while listening

    std::vector<Child> _children;
    ENGINE_FIELDS(TriggerEvents, LevelScenarioNode, _children)
};

ENGINE_REGISTER(TriggerEvents, "LevelScenarios.Nodes.Control.TriggerEvents")

}  // namespace level_scenarios
