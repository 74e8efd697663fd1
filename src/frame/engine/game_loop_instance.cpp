/*
 * Drives the helper's listeners, timers and queued actions from the engine's events. An update
 * runs the listeners, then the one-second tick, the timers and last the queue, so what the earlier
 * steps queue still runs in the same frame. Pause and quit arrive as application events. Only the
 * queue is guarded by a lock; the remaining state belongs to the main thread.
 */
#include "frame/engine/game_loop_instance.h"

#include <deque>
#include <mutex>

#include "engine/application.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"
#include "frame/services/log.h"

namespace helpers {

using engine::Callback;
using engine::Task;

namespace {

// Re-entrant, since a queued action may queue another.
std::recursive_mutex executionLock;
std::deque<Callback<>> executionQueue;

void DrainExecutionQueue() {
    // Held while the actions run, so another thread that calls Enqueue waits until the queue is
    // empty.
    const std::scoped_lock lock(executionLock);
    // Actions queued by a running action are run in this same loop, so one that always queues
    // itself again would never let the frame end.
    while (!executionQueue.empty()) {
        // Taken out before it runs, because the action may add to the queue or clear it through
        // Dispose.
        const Callback<> action = std::move(executionQueue.front());
        executionQueue.pop_front();
        engine::RunLogged(action);
    }
}

}  // namespace

void GameLoopInstance::Enqueue(Callback<> action) {
    const std::scoped_lock lock(executionLock);
    executionQueue.push_back(std::move(action));
}

void GameLoopInstance::Dispose() {
    OnFixedUpdateEvent.Clear();
    OnUpdateEvent.Clear();
    OnTikTakAction.Clear();
    OnPauseAction.Clear();
    OnApplicationQuitEvent.Clear();
    OnSuspendedEvent.Clear();
    const std::scoped_lock lock(executionLock);
    executionQueue.clear();
}

void GameLoopInstance::OnCreated() {
    // The helper has to outlive a change of scene, or its listeners and timers would go with the
    // old one.
    Node().MakePersistent();
    engine::Application::PauseChanged().Add({this, &GameLoopInstance::OnApplicationPause});
    engine::Application::Quitting().Add({this, &GameLoopInstance::OnApplicationQuit});
}

void GameLoopInstance::OnUpdate() {
    OnUpdateEvent.Emit();
    _timeValue += engine::Clock::UnscaledDelta();
    if (_timeValue >= 1) {
        // Keeps the remainder so that ticks do not drift: 1.25 leaves 0.25. After a frame of 3.5
        // seconds the missed ticks follow one per update.
        _timeValue -= 1;
        OnTikTakAction.Emit();
    }
    TickTimers();
    DrainExecutionQueue();
}

void GameLoopInstance::OnLateUpdate() {
    ImmediateGuiEvent.Emit();
    ImmediateGuiActions.Emit();
}

void GameLoopInstance::OnDestroyed() {
    Dispose();
    // Dispose leaves the timers alone, so they are ended here; anyone still holding one then sees
    // it as disposed.
    for (const auto& timer : std::exchange(_timers, {})) timer->Dispose();
}

void GameLoopInstance::OnApplicationPause(bool paused) {
    // Remembers the last state, so a repeated report of the same one reaches no listener.
    if (std::exchange(_safePauseCheck, paused) == paused) return;
    OnPauseAction.Emit(paused);
    utils::Log::Info("Application pause changed: {}", paused ? "True" : "False");
    if (paused) OnSuspendedEvent.Emit();
}

void GameLoopInstance::OnApplicationQuit() {
    OnApplicationQuitEvent.Emit();
    OnSuspendedEvent.Emit();
}

void GameLoopInstance::TickTimers() {
    // Done before the ticks, so a timer gets one tick past its end time, which can still make its
    // last call, and is removed in the next update.
    std::erase_if(_timers, [](const auto& timer) { return timer->IsDisposed(); });
    // A copy, because a callback may add or stop timers.
    for (const auto& timer : std::vector(_timers)) timer->Tick();
}

Task<> GameLoopInstance::RunAfter(float time, Callback<> action, std::shared_ptr<ActionCancellationToken> token,
                                  bool useScaledTime) {
    if (useScaledTime) {
        co_await engine::Delay(time);
    } else {
        co_await engine::DelayReal(time);
    }
    // The routine shares ownership of the token, so it can be read here even if the caller has let
    // go of it.
    if (!token || !token->Cancelled) action();
}

Task<> GameLoopInstance::RunNextFrame(Callback<> action) {
    co_await engine::NextFrame();
    action();
}

Task<> GameLoopInstance::ReportEnd(Task<> routine, Callback<std::exception_ptr> errorCallback) {
    std::exception_ptr failure;
    try {
        co_await routine;
    } catch (const std::exception&) {
        // Only stored here and reported after the try block, so an exception from the callback
        // itself is not mistaken for the routine's.
        failure = std::current_exception();
    }
    errorCallback(failure);
}

}  // namespace helpers
