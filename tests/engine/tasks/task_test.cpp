/*
 * Checks how coroutine tasks start, wait, fail, combine and get cancelled, with frames advanced by
 * hand through Step. The coroutines of one object append marks to a shared string, so one
 * comparison shows both what ran and in which order.
 */
#include "engine/bare_world.h"
#include "engine/core/guard.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Flows final : Object {
    Task<int> Value(int value, float seconds = -1) {
        // A negative time, the default, skips the wait, so the flow finishes inside the call. Zero
        // still goes through Delay.
        if (seconds >= 0) co_await Delay(seconds);
        Trace += std::to_string(value);
        co_return value;
    }
    Task<> Fail(int frames) {
        if (frames > 0) co_await DelayFrames(frames);
        throw std::runtime_error("boom");
    }
    Task<> Await(Task<int> task, CancellationToken token) {
        // The guard fires when the coroutine ends by whichever way: after "!" on a normal finish,
        // alone when the wait is cancelled.
        const Guard guard([this] { Trace += "~"; });
        co_await task.Until(token);
        Trace += "!";
    }
    Task<> Catch(Task<> task) {
        try {
            co_await task;
        } catch (const std::exception& error) {
            Trace += error.what();
        }
    }
    Task<> Poll() {
        co_await WaitUntil([this] { return ++Polls == 3; });
    }
    Task<> TwoFrameEnds(char mark) {
        co_await EndOfFrame();
        Trace += mark;
        co_await EndOfFrame();
        Trace += mark;
    }

    std::string Trace;
    int Polls = 0;
};

struct Tasks : BareWorldTest {
    Owned<Flows> _flows = Make<Flows>();
};

TEST_F(Tasks, StartAtOnceAndPassThroughFinishedTasks) {
    EXPECT_TRUE(_flows->Await(_flows->Value(1), {}).IsDone());
    EXPECT_EQ(_flows->Trace, "1!~");
}

TEST_F(Tasks, DelaysStandStillInAPauseWhileConditionsArePolled) {
    Clock::SetTimeScale(0);
    const Task<int> delayed = _flows->Value(7, 1.f);
    const Task<> polled = _flows->Poll();
    Step(100);
    // Polling stops at the first true, so 100 paused frames add up to three polls.
    EXPECT_EQ(_flows->Polls, 3);
    Clock::SetTimeScale(1);
    // The paused frames counted for nothing: the one-second delay still needs its full 60 frames.
    Step(59);
    EXPECT_FALSE(delayed.IsDone());
    Step();
    EXPECT_EQ(delayed.Result(), 7);
}

TEST_F(Tasks, FrameEndsComeInRequestOrderAndOnceAFrame) {
    _flows->TwoFrameEnds('a').Forget();
    _flows->TwoFrameEnds('b').Forget();
    Step();
    // Each flow asks for its second frame end during the first one, and that request is served a
    // frame later.
    EXPECT_EQ(_flows->Trace, "ab");
    Step();
    EXPECT_EQ(_flows->Trace, "abab");
}

TEST_F(Tasks, CancellationEndsTheWaitSilentlyAndTheAwaitedWorkRunsOn) {
    const CancellationSource outer;
    const CancellationSource linked(outer.Token());
    _flows->Await(_flows->Value(1, 0.1f), linked.Token()).Forget();
    outer.Cancel();
    Step(10);
    // Ten frames last about 0.17 s, past the 0.1 s delay, so the awaited flow adds its 1 after the
    // cancelled awaiter's "~".
    EXPECT_EQ(_flows->Trace, "~1");
}

TEST_F(Tasks, AFailureGoesToTheAwaiterOrElseToTheLog) {
    _flows->Catch(_flows->Fail(0)).Forget();
    _flows->Catch(_flows->Fail(1)).Forget();
    Step();
    EXPECT_EQ(_flows->Trace, "boomboom");
    EXPECT_THAT(TakeErrors(), ElementsAre());

    _flows->Fail(0).Forget();
    // Holding the task is not awaiting it, so this failure is logged like the forgotten one.
    const Task<> kept = _flows->Fail(1);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom"), HasSubstr("boom")));
}

TEST_F(Tasks, WhenAllFailsAtTheFirstFailureWhileTheOthersRunOn) {
    _flows->Catch(WhenAll({WithoutResult(_flows->Value(1, 0.1f)), _flows->Fail(1)})).Forget();
    const Task<int> first = WhenAny({WithoutResult(_flows->Value(2, 0.3f)), WithoutResult(_flows->Value(3, 0.2f))});
    Step(30);
    EXPECT_EQ(_flows->Trace, "boom132");
    // The result is an index into the list: the second task ends at 0.2 s, before the first at 0.3
    // s.
    EXPECT_EQ(first.Result(), 1);
}

TEST_F(Tasks, ClosingAScopeEndsItsPresentAndFutureWaitsOnly) {
    const std::size_t before = Scheduler::LiveTaskCount();
    const TaskScope level = TaskScope::Open();
    const auto inLevel = Make<Flows>();
    inLevel->Await(_flows->Value(1, 0.1f), {}).Forget();
    inLevel->Await(inLevel->Value(2, 0.1f), {}).Forget();
    CallAfter(0.1f, {inLevel.Get(), [&] { inLevel->Trace += "late"; }}).Forget();

    level.Close();
    // This wait begins after the close and never resumes, so no 3 shows up below.
    inLevel->Value(3, 0.f).Forget();
    EXPECT_EQ(inLevel->Trace, "~~");
    // The one task left is the Value flow of _flows, an object made before the scope was opened.
    EXPECT_EQ(Scheduler::LiveTaskCount(), before + 1);
    EXPECT_EQ(TaskScope::Active(), TaskScope::WholeRun());
    Step(10);
    EXPECT_EQ(inLevel->Trace + _flows->Trace, "~~1");
}

TEST_F(Tasks, RepeatingCallsKeepTheirBeatAndDieWithTheObject) {
    int calls = 0;
    const Task<> repeating = CallEvery(0.5f, 0.25f, {_flows.Get(), [&] { ++calls; }});
    CallAfter(0.1f, {_flows.Get(), [&] { calls += 100; }}).Stop();
    Step(60);
    // Calls fall at 0.5, 0.75 and 1 s. The stopped call would have added 100.
    EXPECT_EQ(calls, 3);
    _flows.Reset();
    Step(60);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(repeating.IsDone());
}

TEST_F(Tasks, AWorkersFailureComesBackToTheMainThread) {
    _flows->Catch(RunOnWorker([] { throw std::runtime_error("far"); })).Forget();
    Step();
    EXPECT_EQ(_flows->Trace, "far");
}

}  // namespace
}  // namespace engine
