#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/tasks/task.h"

// What a task can wait for. Each wait throws `Cancelled` once its token is cancelled or the task's scope closes.
namespace engine {

/// Ends at the first turn of its phase at which the condition holds.
class [[nodiscard]] ConditionWait final : public Wait {
public:
    ConditionWait(WaitPhase phase, std::function<bool()> condition, CancellationToken token)
        : Wait(phase, std::move(token)), _condition(std::move(condition)) {}

private:
    bool IsOver() override { return !_condition || _condition(); }

    std::function<bool()> _condition;
};

/// The update phase of the next frame.
ConditionWait NextFrame(CancellationToken token = {});
ConditionWait DelayFrames(int frames, CancellationToken token = {});
/// The next turn of the phase, which may still come in this frame.
ConditionWait Yield(WaitPhase phase = WaitPhase::Update, CancellationToken token = {});
ConditionWait EndOfFrame(CancellationToken token = {});
ConditionWait NextFixedStep(CancellationToken token = {});
/// Game time, which stands still while the game is paused. A delay never ends in the frame in which it began.
ConditionWait Delay(float seconds, CancellationToken token = {});
ConditionWait DelayUnscaled(float seconds, CancellationToken token = {});
ConditionWait DelayReal(float seconds, CancellationToken token = {});
/// Polled once a frame in the update phase, also at time scale 0, and not before. Locals may be captured by reference.
ConditionWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
ConditionWait WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// Fails at the first failure, while the other tasks run on.
Task<> WhenAll(std::vector<Task<>> tasks);
/// The index of the first task to end; its failure, if it failed.
Task<int> WhenAny(std::vector<Task<>> tasks);
/// Awaits the task and tells of a cancellation instead of throwing it.
Task<bool> WasCancelled(Task<> task);

namespace detail {
template <class T>
Task<> DropResult(TaskScope, Task<T> task) {
    co_await task;
}
}  // namespace detail

template <class T>
Task<> WithoutResult(Task<T> task) {
    return detail::DropResult(TaskScope::WholeRun(), std::move(task));
}

/// Runs `work` on a thread of its own and ends on the main thread. The work must touch no object and own its inputs.
/// Under a driven clock it always takes one frame, so that runs repeat.
Task<> RunOnWorker(std::function<void()> work);

/// Calls back after a stretch of game time, even if the callback's object is inactive, unless that object has died.
/// `Stop` on the result cancels the call, and `IsRunning` tells whether it is pending.
Task<> CallAfter(float seconds, Callback<> callback);
/// The same, over and over.
Task<> CallEvery(float firstDelay, float interval, Callback<> callback);

}  // namespace engine
