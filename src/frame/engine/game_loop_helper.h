#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/tasks/task.h"

namespace helpers {

/// Calls off an action that `GameLoopHelper::ExecuteAfter` has yet to run.
struct ActionCancellationToken {
    void Cancel() { Cancelled = true; }

    bool Cancelled = false;
};

/// A repeating call on unscaled time.
class Timer final {
public:
    using Seconds = std::chrono::duration<float>;

    Timer(Seconds dueTime, Seconds interval, engine::Callback<> callback, std::string id);

    const std::string& Id() const { return _id; }
    void Dispose() { _callback = nullptr; }
    bool IsDisposed() const { return !_callback || (_dueTime > 0 && _dueTime < _timeElapsed); }
    void Tick();
    std::string ToString() const;

private:
    std::string _id;
    float _dueTime;  // when it ends; 0 for never
    float _interval;
    engine::Callback<> _callback;
    float _timeElapsed = 0;
    float _ticker = 0;
};

/// Gives objects that are no components their place in the frame. A listener ends with its object, or when that
/// object removes it. Before `Initialize` listeners, timers and delayed actions are dropped.
///
///     GameLoopHelper::AddOnUpdateListener({this, &Saver::OnUpdate});
///     GameLoopHelper::RemoveOnUpdateListener(this);
struct GameLoopHelper final {
    using Action = engine::Callback<>;
    using Owner = const engine::Object*;

    static void Initialize();
    /// Drops the update, fixed-step, tick, pause and quit listeners and the main-thread queue.
    static void Dispose();

    /// The one operation that any thread may call. The action runs at the end of the helper's next update.
    static void AddCallbackToMainThread(Action action);

    static void AddOnUpdateListener(Action action);
    static void RemoveOnUpdateListener(Owner owner);
    static void AddOnFixedUpdateListener(Action action);
    static void RemoveOnFixedUpdateListener(Owner owner);
    /// Once a second of unscaled time.
    static void AddTikTakListener(Action action);
    static void RemoveTikTakListener(Owner owner);
    /// Told true when the game goes to the background and false when it returns.
    static void AddOnAppPauseListener(engine::Callback<bool> action);
    static void RemoveAppPauseListener(Owner owner);
    static void AddOnApplicationQuit(Action action);
    static void RemoveOnApplicationQuit(Owner owner);
    /// Runs after all listeners have heard of a pause or a quit: the last chance to save what they changed.
    static void AddOnSuspendedListener(Action action);
    static void RemoveOnSuspendedListener(Owner owner);

    /// The timer ends `dueTime` from now, or never when that is zero.
    static std::shared_ptr<Timer> AddTimer(Timer::Seconds dueTime, Timer::Seconds interval, Action callback,
                                           std::string id = {});
    static std::shared_ptr<Timer> AddTimer(Timer::Seconds interval, Action callback, std::string id = {});
    static void StopTimer(std::string_view id);

    static void ExecuteAfter(float time, Action action, std::shared_ptr<ActionCancellationToken> cancellationToken = {},
                             bool useScaledTime = true);
    static void ExecuteInNextFrame(Action action);

    /// Keeps a running task until it ends or is stopped.
    static void StartRoutine(engine::Task<> routine, std::string name = {});
    /// `errorCallback` is called once when the routine ends: with its failure, or with null.
    static void StartSafeRoutine(engine::Task<> routine, engine::Callback<std::exception_ptr> errorCallback);
    static void StopRoutine(std::string_view name);
    static void StopRoutine(const engine::Task<>& routine) { routine.Stop(); }

    /// Developer overlays, run once a frame in the late update: first the listeners, then the actions.
    static void AddGuiListener(Action action);
    /// These four throw before `Initialize`.
    static void AddGuiAction(Action action);
    static void RemoveGuiAction(Owner owner);
    static void AddDebugDrawer(Action action);
    static void RemoveDebugDrawer(Owner owner);
};

}  // namespace helpers
