#include "engine/tasks/scheduler.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/tasks/task.h"

namespace engine {
namespace {

// A wait that ends leaves a hole, so that the queues may change while they are walked.
constinit std::array<std::vector<Wait*>, 4> queues;
constinit std::size_t liveTasks = 0;

constinit std::vector<TaskScope> openScopes;
constinit TaskScope activeScope;
constinit std::uint32_t lastScopeId = 0;
constinit bool runEnded = false;

std::vector<Wait*>& QueueOf(WaitPhase phase) {
    return queues[static_cast<std::size_t>(phase)];
}

}  // namespace

TaskScope TaskScope::Active() {
    return activeScope;
}

TaskScope TaskScope::Open() {
    activeScope._id = ++lastScopeId;
    return openScopes.emplace_back(activeScope);
}

void TaskScope::Close() const {
    if (std::erase(openScopes, *this) == 0) return;
    if (activeScope == *this) activeScope = WholeRun();
    Scheduler::CancelClosedScopes();
}

bool TaskScope::IsOpen() const {
    return !runEnded && (_id == 0 || std::ranges::count(openScopes, *this) > 0);
}

ActiveScopeGuard::ActiveScopeGuard(TaskScope scope) : _previous(std::exchange(activeScope, scope)) {}
ActiveScopeGuard::~ActiveScopeGuard() {
    activeScope = _previous;
}

TaskState::~TaskState() {
    if (Failure && !FailureSeen) LogFailure(Failure);
}

void TaskState::Finish() {
    Done = true;
    while (!Awaiters.empty()) {
        Wait& awaiter = *Awaiters.front();
        if (awaiter.IsCancelled()) awaiter._error = std::make_exception_ptr(Cancelled());
        awaiter.Resume();
    }
    // Whoever merely keeps the handle of a task may never look at it again, so a late failure is told now. One in the
    // starting call is left for the starter, which has not had the chance to await it.
    if (Failure && HasWaited && !std::exchange(FailureSeen, true)) LogFailure(Failure);
}

void TaskState::RethrowFailure() {
    FailureSeen = true;
    if (Failure) std::rethrow_exception(Failure);
}

bool Wait::Suspend(std::coroutine_handle<> task, TaskState& state) {
    _task = task;
    _state = &state;
    if (IsCancelled()) {
        _error = std::make_exception_ptr(Cancelled());
        return false;
    }
    state.HasWaited = true;
    _place = QueueOf(_phase).size();
    QueueOf(_phase).push_back(this);
    if (_awaited) _awaited->Awaiters.push_back(this);
    return true;
}

bool Wait::IsCancelled() const {
    return _token.IsCancelled() || _state->Stopped || !_state->Scope.IsOpen();
}

void Wait::TakeTurn() {
    if (IsCancelled()) {
        _error = std::make_exception_ptr(Cancelled());
    } else {
        try {
            if (!IsOver()) return;
        } catch (...) {
            _error = std::current_exception();
        }
    }
    Resume();
}

void Wait::Resume() {
    QueueOf(_phase)[_place] = nullptr;
    if (_awaited) std::erase(_awaited->Awaiters, this);
    _task.resume();
}

void Scheduler::Run(WaitPhase phase) {
    std::vector<Wait*>& queue = QueueOf(phase);
    for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
        if (queue[i]) queue[i]->TakeTurn();
    }
    std::erase(queue, nullptr);
    for (std::size_t i = 0; i < queue.size(); ++i) queue[i]->_place = i;
}

void Scheduler::CancelClosedScopes() {
    for (std::vector<Wait*>& queue : queues) {
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (queue[i] && !queue[i]->_state->Scope.IsOpen()) queue[i]->TakeTurn();
        }
    }
}

void Scheduler::EndRun() {
    runEnded = true;
    CancelClosedScopes();
    openScopes.clear();
    activeScope = TaskScope::WholeRun();
}

void Scheduler::BeginRun() {
    runEnded = false;
}
std::size_t Scheduler::LiveTaskCount() {
    return liveTasks;
}

detail::PromiseBase::PromiseBase(const Object* owner) : _owner(owner) {
    ++liveTasks;
}
detail::PromiseBase::~PromiseBase() {
    --liveTasks;
}

void detail::PromiseBase::Fail(TaskState& state) const {
    state.Failure = std::current_exception();
    try {
        throw;
    } catch (const DeadReference&) {
        // A destroyed object's flow runs into its dead surroundings sooner or later. That is its natural end.
        state.FailureSeen = _owner.Get() && _owner.Get()->IsDestroyed();
    } catch (...) {
        state.FailureSeen = false;
    }
}

}  // namespace engine
