/*
 * Builds the things a task can wait for out of conditions that the scheduler polls and small
 * coroutines that await other tasks and pass on how they ended. Timed waits fix their end when
 * they are made, not when they are awaited. The coroutines that combine tasks belong to the whole
 * run, so they outlast the scope of their caller.
 */
#include "engine/tasks/waits.h"

#include <future>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Frame times do not add up exactly; without this, sixty frames of 1/60 s could fall short of a second.
constexpr double TimeTolerance = 1e-6;

template <double (*Now)()>
auto Elapsed(float seconds) {
    // The frame check holds back even a delay of 0: made in frame 10, it ends in frame 11 at the
    // earliest.
    return [end = Now() + seconds - TimeTolerance, frame = Clock::FrameCount()] {
        return Clock::FrameCount() != frame && Now() >= end;
    };
}

template <class T, class OnSuccess>
Task<> Report(TaskScope, Task<> task, TaskSource<T> outcome, OnSuccess onSuccess) {
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        if (outcome.IsDone()) throw;  // nobody is left to tell but the log
        failure = std::current_exception();
    }
    // Either branch may resume awaiters inside the call, so this waits until the handler above has
    // been left and no exception is being handled.
    failure ? outcome.Fail(failure) : onSuccess();
}

Task<bool> CatchCancellation(TaskScope, Task<> task) {
    try {
        co_await task;
    } catch (const Cancelled&) {
        co_return true;
    }
    co_return false;
}

Task<> AwaitWorker(TaskScope, std::future<void> worker) {
    co_await WaitUntil(
        [&] { return Clock::IsDriven() || worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // Under a driven clock the wait can end before the work does, and then this blocks until it is
    // done. It also rethrows what the work threw.
    worker.get();
}

Task<> CallOnTime(TaskScope, float delay, std::optional<float> interval, Callback<> callback) {
    double due = Clock::PreciseNow() + delay - TimeTolerance;
    do {
        co_await WaitUntil([&] { return !callback || Clock::PreciseNow() >= due; });
        RunLogged(callback);
        // Counting from the due time keeps lateness from adding up: at an interval of 1, a call
        // due at 5 but made at 5.01 is followed by one due at 6. After a stall until 8.5 the next
        // is due just past 8.5, so missed calls do not come in a burst.
        due = std::max(due + interval.value_or(0.f), Clock::PreciseNow() + TimeTolerance);
    } while (interval && callback);
}

TaskScope ScopeOf(const Callback<>& callback) {
    const Object* owner = callback.Owner().Resolve();
    return owner ? owner->Scope() : TaskScope::Active();
}

}  // namespace

ConditionWait NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

ConditionWait DelayFrames(int frames, CancellationToken token) {
    return WaitUntil([end = Clock::FrameCount() + frames] { return Clock::FrameCount() >= end; }, std::move(token));
}

ConditionWait Yield(WaitPhase phase, CancellationToken token) {
    return {phase, nullptr, std::move(token)};
}
ConditionWait EndOfFrame(CancellationToken token) {
    return Yield(WaitPhase::EndOfFrame, std::move(token));
}
ConditionWait NextFixedStep(CancellationToken token) {
    return Yield(WaitPhase::FixedStep, std::move(token));
}

ConditionWait Delay(float seconds, CancellationToken token) {
    return WaitUntil(Elapsed<&Clock::PreciseNow>(seconds), std::move(token));
}

ConditionWait DelayUnscaled(float seconds, CancellationToken token) {
    return WaitUntil(Elapsed<&Clock::PreciseUnscaledNow>(seconds), std::move(token));
}

ConditionWait DelayReal(float seconds, CancellationToken token) {
    return WaitUntil(Elapsed<&Clock::RealNow>(seconds), std::move(token));
}

// A condition that throws ends the wait, and the task gets the exception at its co_await.
ConditionWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {WaitPhase::Update, std::move(condition), std::move(token)};
}

ConditionWait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty()) return {};
    const TaskSource<> all;
    // Holds the full number before the loop starts, because tasks that are already done report
    // inside it. A failed task never counts down, so the count cannot reach 0 after a failure.
    const auto remaining = std::make_shared<std::size_t>(tasks.size());
    for (Task<>& task : tasks) {
        Report(TaskScope::WholeRun(), std::move(task), all, [all, remaining] {
            if (--*remaining == 0) all.Complete();
        }).Forget();
    }
    return all.GetTask();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    const TaskSource<int> first;
    // Reports start in list order, so among tasks that are already done the first in the list
    // wins.
    for (int index = 0; Task<> & task : tasks) {
        Report(TaskScope::WholeRun(), std::move(task), first, [first, index] { first.Complete(index); }).Forget();
        ++index;
    }
    return first.GetTask();
}

Task<bool> WasCancelled(Task<> task) {
    return CatchCancellation(TaskScope::WholeRun(), std::move(task));
}

Task<> RunOnWorker(std::function<void()> work) {
    // Without the explicit policy the work might be deferred, and a deferred future never becomes
    // ready for the poll.
    return AwaitWorker(TaskScope::WholeRun(), std::async(std::launch::async, std::move(work)));
}

Task<> CallAfter(float seconds, Callback<> callback) {
    return CallOnTime(ScopeOf(callback), seconds, std::nullopt, callback);
}

Task<> CallEvery(float firstDelay, float interval, Callback<> callback) {
    return CallOnTime(ScopeOf(callback), firstDelay, interval, callback);
}

}  // namespace engine
