#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/cancellation.h"

namespace engine {

class Wait;

/// The points of the frame at which waiting tasks get their turn.
enum class WaitPhase { FixedStep, Update, LateUpdate, EndOfFrame };

/// What a running task and those who await it share. It logs a failure that nobody looked at.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    /// Marks the task done and resumes its awaiters, in the order in which they came.
    void Finish();
    void RethrowFailure();

    TaskScope Scope;
    std::exception_ptr Failure;
    std::vector<Wait*> Awaiters;
    bool Done = false;
    bool HasWaited = false;
    bool FailureSeen = false;
    bool Stopped = false;
};

/// One suspension of one task. It lives in the task's frame and is asked at every turn of its phase whether it is over.
class Wait {
public:
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> task) {
        return Suspend(task, task.promise().State());
    }
    void await_resume() const {
        if (_error) std::rethrow_exception(_error);
    }

protected:
    Wait(WaitPhase phase, CancellationToken token) : _token(std::move(token)), _phase(phase) {}
    ~Wait() = default;

    virtual bool IsOver() = 0;
    /// Set by a wait for another task, which ends in the call that finishes that task.
    TaskState* _awaited = nullptr;

private:
    friend class Scheduler;
    friend class TaskState;

    bool Suspend(std::coroutine_handle<> task, TaskState& state);
    bool IsCancelled() const;
    void TakeTurn();
    void Resume();

    CancellationToken _token;
    WaitPhase _phase;
    std::coroutine_handle<> _task;
    const TaskState* _state = nullptr;
    std::exception_ptr _error;
    std::size_t _place = 0;
};

/// Gives waiting tasks their turns. The world drives it.
class Scheduler {
public:
    /// Waits made meanwhile get their first turn the next time.
    static void Run(WaitPhase phase);
    /// Resumes, with a cancellation, every wait whose scope has closed.
    static void CancelClosedScopes();
    /// Closes every scope, the whole run's included.
    static void EndRun();
    static void BeginRun();
    /// Tasks that have started and not ended, for leak tests.
    static std::size_t LiveTaskCount();
};

}  // namespace engine
