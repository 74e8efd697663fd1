/*
 * Drives a BaseActionQueueManager through actions that write to one shared string, so a single
 * comparison checks start order, completion and disposal. The queue stays shut until Open, which
 * lets a test line up actions before the first one is chosen. Simulated time then moves the
 * one-second jobs along.
 */
#include "frame/prelude.h"
#include "frame/queue/base_action_queue_manager.h"
#include "support/engine_test.h"

namespace managers {
namespace {

struct GatedQueue final : BaseActionQueueManager {
    using BaseActionQueueManager::ClearActions;

    void Open() {
        // The flag has to be set first, as CanBeTriggeredNow answers with it when the queue is
        // triggered.
        IsOpen = true;
        TriggerQueue();
    }
    bool CanBeTriggeredNow() const override { return IsOpen; }

    bool IsOpen = false;
};

/// Writes its letter when it starts, the capital when its work ends a second later, and a point when it is disposed.
struct Traced final : BaseQueueAction {
    Traced(std::string& trace, char letter, QueueActionPriority priority)
        : Trace(trace), Letter(letter), Priority(priority) {}

    Task<> DoExecute() override {
        Trace += Letter;
        co_await engine::Delay(1);
        if (Fails) throw std::runtime_error("the action broke");
        // A question mark in the trace would mean that the object was gone before its own work
        // ended.
        Trace += IsDestroyed() ? '?' : static_cast<char>(std::toupper(Letter));
    }
    void Dispose() override {
        Trace += '.';
        BaseQueueAction::Dispose();
    }
    QueueActionPriority GetPriority() const override { return Priority; }
    bool CheckPrecondition() const override { return Allowed; }

    std::string& Trace;
    char Letter;
    QueueActionPriority Priority;
    bool Allowed = true;
    bool Fails = false;
};

class ActionQueue : public support::EngineTest {
protected:
    // Shutdown runs while trace and queue still exist; the actions hold a reference to trace.
    ~ActionQueue() override { Shutdown(); }

    Ref<Traced> Add(char letter, QueueActionPriority priority = QueueActionPriority::Default, bool once = false) {
        auto action = Make<Traced>(trace, letter, priority);
        const Ref<Traced> added = action;
        queue->AddAction(std::move(action), once);
        return added;
    }

    std::string trace;
    Owned<GatedQueue> queue = Make<GatedQueue>();
};

TEST_F(ActionQueue, RunsOneAtATimeByPriorityThenArrival) {
    Add('a');
    Add('b', QueueActionPriority::DailyBonus);
    // Changing the flag after adding works because the queue is still closed. The refused action
    // leaves neither a letter nor a point.
    Add('x', QueueActionPriority::DailyBonus)->Allowed = false;
    Add('c');
    EXPECT_EQ(trace, "");
    queue->Open();
    Add('d', QueueActionPriority::QuestShowReward);
    EXPECT_EQ(trace, "b");
    Advance(5);
    EXPECT_EQ(trace, "bB.dD.aA.cC.");
}

TEST_F(ActionQueue, OnlyAWaitingActionCountsAsAlreadyAdded) {
    queue->Open();
    // 'a' starts at once and no longer waits, so 'b' is accepted; 'b' is still waiting when 'c'
    // comes, so 'c' is turned away.
    for (const char letter : {'a', 'b', 'c'}) Add(letter, QueueActionPriority::Default, true);
    Advance(5);
    EXPECT_EQ(trace, "aA.bB.");
}

TEST_F(ActionQueue, GoesOnAfterAFailureOrACancellationFromElsewhere) {
    Add('a')->Fails = true;
    const auto cancelled = Add('b');
    Add('c');
    queue->Open();
    Advance(1.5);
    EXPECT_EQ(trace, "a.b");
    EXPECT_EQ(TakeErrors("the action broke"), 1);
    // The qualified call skips Traced::Dispose and writes no point, so the next point in the trace
    // comes from the queue's own disposal.
    cancelled->BaseQueueAction::Dispose();
    Step();
    EXPECT_EQ(trace, "a.b.c");
}

TEST_F(ActionQueue, ClearingFreesTheQueueWhileTheAbandonedWorkRunsToItsEnd) {
    queue->Open();
    const auto abandoned = Add('a');
    Add('x');
    Advance(0.5);
    queue->ClearActions();
    Add('b');
    Add('c');
    Advance(0.75);
    // 'a' was disposed at 0.5 s, yet its work ends at 1 s and writes 'A' while 'b' runs. The
    // waiting 'x' is dropped without a point.
    EXPECT_EQ(trace, "a.bA");
    EXPECT_FALSE(abandoned);
    Advance(2);
    EXPECT_EQ(trace, "a.bAB.cC.");
}

TEST_F(ActionQueue, AnActionOutlivesTheLevelInWhichItWasQueued) {
    const TaskScope level = TaskScope::Open();
    Add('a');
    level.Close();
    queue->Open();
    Advance(2);
    EXPECT_EQ(trace, "aA.");
}

TEST_F(ActionQueue, DisposalReachesEveryActionAndStartsNone) {
    queue->Open();
    Add('a');
    Add('b');
    queue->Dispose();
    Step(2);
    EXPECT_EQ(trace, "a..");
}

}  // namespace
}  // namespace managers
