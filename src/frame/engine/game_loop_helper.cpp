/*
 * Forwards static calls to a single GameLoopInstance, which Initialize creates and stores in a
 * service and which Instance looks up for each later call. Listeners go into the instance's
 * events, timers into its list, and delayed actions become routines that it runs. Most calls do
 * nothing when there is no instance. The main-thread queue is the exception: it lives outside the
 * instance and accepts actions at any time.
 */
#include "frame/engine/game_loop_helper.h"

#include "engine/core/clock.h"
#include "engine/core/services.h"
#include "engine/scene/scene_object.h"
#include "frame/engine/game_loop_instance.h"

namespace helpers {

namespace {

struct CurrentLoop {
    engine::Ref<GameLoopInstance> Instance;
};

// Gives null before Initialize, which is why callers test the result.
engine::Ref<GameLoopInstance> Instance() {
    const CurrentLoop* current = engine::FindService<CurrentLoop>();
    return current ? current->Instance : nullptr;
}

}  // namespace

// The due time is turned into an end time on the unscaled clock, with 0 kept to mean never. The
// interval is cut to the due time: with 2 and 5 seconds it becomes 2, as the timer would otherwise
// normally end before its first call.
Timer::Timer(Seconds dueTime, Seconds interval, engine::Callback<> callback, std::string id)
    : _id(std::move(id)),
      _dueTime(dueTime.count() == 0 ? 0 : engine::Clock::UnscaledNow() + dueTime.count()),
      _interval((dueTime.count() > 0 ? std::min(dueTime, interval) : interval).count()),
      _callback(std::move(callback)) {}

void Timer::Tick() {
    _ticker += engine::Clock::UnscaledDelta();
    // Noted before the early return, because IsDisposed compares the end time with it even in
    // updates without a call.
    _timeElapsed = engine::Clock::UnscaledNow();
    if (_ticker < _interval) return;
    // The excess is dropped, so a long frame is not made up for: an interval of 1 second and a
    // frame of 3.5 give one call.
    _ticker = 0;
    engine::RunLogged(_callback);
}

std::string Timer::ToString() const {
    if (_dueTime == 0) return fmt::format("interval:{:.2f}s.", _interval);
    return fmt::format("durationTime:{:.2f}s., interval:{:.2f}s.", _dueTime, _interval);
}

void GameLoopHelper::Initialize() {
    // A repeated call keeps the present instance and its listeners.
    if (Instance()) return;
    // Makes the whole run the active scope while the helper is created, so that it is not tied to
    // whichever scope the caller is in.
    const engine::ActiveScopeGuard scope(engine::TaskScope::WholeRun());
    engine::Service<CurrentLoop>().Instance = engine::SceneObject::Create("GameLoopHelper")->Add<GameLoopInstance>();
}

// The instance itself stays, with its timers and routines, so listeners can be added again without
// another Initialize.
void GameLoopHelper::Dispose() {
    if (const auto loop = Instance()) loop->Dispose();
}

// Does not look up the instance, so it needs only the queue's lock. Actions queued before
// Initialize wait for the first update.
void GameLoopHelper::AddCallbackToMainThread(Action action) {
    GameLoopInstance::Enqueue(std::move(action));
}

void GameLoopHelper::AddOnUpdateListener(Action action) {
    if (const auto loop = Instance()) loop->OnUpdateEvent.Add(std::move(action));
}

void GameLoopHelper::RemoveOnUpdateListener(Owner owner) {
    if (const auto loop = Instance()) loop->OnUpdateEvent.Remove(owner);
}

void GameLoopHelper::AddOnFixedUpdateListener(Action action) {
    if (const auto loop = Instance()) loop->OnFixedUpdateEvent.Add(std::move(action));
}

void GameLoopHelper::RemoveOnFixedUpdateListener(Owner owner) {
    if (const auto loop = Instance()) loop->OnFixedUpdateEvent.Remove(owner);
}

void GameLoopHelper::AddTikTakListener(Action action) {
    if (const auto loop = Instance()) loop->OnTikTakAction.Add(std::move(action));
}

void GameLoopHelper::RemoveTikTakListener(Owner owner) {
    if (const auto loop = Instance()) loop->OnTikTakAction.Remove(owner);
}

void GameLoopHelper::AddOnAppPauseListener(engine::Callback<bool> action) {
    if (const auto loop = Instance()) loop->OnPauseAction.Add(std::move(action));
}

void GameLoopHelper::RemoveAppPauseListener(Owner owner) {
    if (const auto loop = Instance()) loop->OnPauseAction.Remove(owner);
}

void GameLoopHelper::AddOnApplicationQuit(Action action) {
    if (const auto loop = Instance()) loop->OnApplicationQuitEvent.Add(std::move(action));
}

void GameLoopHelper::RemoveOnApplicationQuit(Owner owner) {
    if (const auto loop = Instance()) loop->OnApplicationQuitEvent.Remove(owner);
}

void GameLoopHelper::AddOnSuspendedListener(Action action) {
    if (const auto loop = Instance()) loop->OnSuspendedEvent.Add(std::move(action));
}

void GameLoopHelper::RemoveOnSuspendedListener(Owner owner) {
    if (const auto loop = Instance()) loop->OnSuspendedEvent.Remove(owner);
}

// Gives null without an instance. The list shares the returned timer, so calling Dispose on it is
// enough to end it: the next update removes it.
std::shared_ptr<Timer> GameLoopHelper::AddTimer(Timer::Seconds dueTime, Timer::Seconds interval, Action callback,
                                                std::string id) {
    const auto loop = Instance();
    if (!loop) return nullptr;
    return loop->_timers.emplace_back(std::make_shared<Timer>(dueTime, interval, std::move(callback), std::move(id)));
}

std::shared_ptr<Timer> GameLoopHelper::AddTimer(Timer::Seconds interval, Action callback, std::string id) {
    // A due time of zero makes a timer that runs until it is stopped.
    return AddTimer(Timer::Seconds::zero(), interval, std::move(callback), std::move(id));
}

void GameLoopHelper::StopTimer(std::string_view id) {
    const auto loop = Instance();
    // Timers added without a name all have an empty id, so an empty id here would stop every one
    // of them.
    if (!loop || id.empty()) return;
    std::erase_if(loop->_timers, [id](const auto& timer) {
        if (timer->Id() != id) return false;
        // Others may still hold the timer, such as the caller of AddTimer or the copy that
        // TickTimers walks, so its callback is cleared as well.
        timer->Dispose();
        return true;
    });
}

// Cancelling does not cut the wait short; the token is read once the time is up. Without a token
// the action cannot be called off.
void GameLoopHelper::ExecuteAfter(float time, Action action, std::shared_ptr<ActionCancellationToken> cancellationToken,
                                  bool useScaledTime) {
    if (const auto loop = Instance()) {
        loop->StartRoutine(loop->RunAfter(time, std::move(action), std::move(cancellationToken), useScaledTime));
    }
}

void GameLoopHelper::ExecuteInNextFrame(Action action) {
    if (const auto loop = Instance()) loop->StartRoutine(loop->RunNextFrame(std::move(action)));
}

void GameLoopHelper::StartRoutine(engine::Task<> routine, std::string name) {
    const auto loop = Instance();
    // With no instance to run it, the task is stopped instead of being left on its own.
    if (!loop) return routine.Stop();
    // Ended routines are cleared out at each start, which keeps the list from growing over a long
    // run.
    std::erase_if(loop->_namedRoutines, [](const auto& entry) { return !entry.second.IsRunning(); });
    // Names may repeat; StopRoutine then stops all that match. The entry copies the task handle,
    // so this must come before the move below.
    if (!name.empty()) loop->_namedRoutines.emplace_back(std::move(name), routine);
    loop->StartRoutine(std::move(routine));
}

void GameLoopHelper::StartSafeRoutine(engine::Task<> routine, engine::Callback<std::exception_ptr> errorCallback) {
    const auto loop = Instance();
    // In this case the error callback is not called, as the routine was never wrapped in
    // ReportEnd.
    if (!loop) return routine.Stop();
    loop->StartRoutine(loop->ReportEnd(std::move(routine), std::move(errorCallback)));
}

void GameLoopHelper::StopRoutine(std::string_view name) {
    const auto loop = Instance();
    if (!loop) return;
    // Stopped entries stay in the list until the next StartRoutine clears them out.
    for (const auto& [routineName, routine] : loop->_namedRoutines) {
        if (routineName == name) routine.Stop();
    }
}

void GameLoopHelper::AddGuiListener(Action action) {
    if (const auto loop = Instance()) loop->ImmediateGuiEvent.Add(std::move(action));
}

void GameLoopHelper::AddGuiAction(Action action) {
    Instance()->ImmediateGuiActions.Add(std::move(action));
}

void GameLoopHelper::RemoveGuiAction(Owner owner) {
    Instance()->ImmediateGuiActions.Remove(owner);
}

void GameLoopHelper::AddDebugDrawer(Action action) {
    Instance()->DebugDrawers.Add(std::move(action));
}

void GameLoopHelper::RemoveDebugDrawer(Owner owner) {
    Instance()->DebugDrawers.Remove(owner);
}

}  // namespace helpers
