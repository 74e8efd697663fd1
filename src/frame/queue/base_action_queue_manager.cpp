/*
 * Runs queued actions one at a time, highest priority first. Adding an action triggers the queue,
 * and so does the end of a running one. The next action is taken only when none is running and
 * `CanBeTriggeredNow()` agrees.
 */
#include "frame/queue/base_action_queue_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace managers {

void BaseActionQueueManager::AddAction(Action action, bool checkIfNotAlreadyAdded) {
    const BaseQueueAction& added = *action;
    if (checkIfNotAlreadyAdded && HasAction(typeid(added))) return;
    _actionsQueue.push_back(std::move(action));
    TriggerQueue();
}

void BaseActionQueueManager::AddActions(std::vector<Action> actions) {
    // The whole batch is queued before the trigger, so the first action to run is chosen from all
    // of them.
    std::ranges::move(actions, std::back_inserter(_actionsQueue));
    TriggerQueue();
}

// Compares concrete types among the waiting actions only. The running one has left the queue, so
// another of its type can still be added.
bool BaseActionQueueManager::HasAction(const std::type_info& actionType) const {
    return std::ranges::any_of(_actionsQueue, [&](const Action& action) {
        const BaseQueueAction& waiting = *action;
        return typeid(waiting) == actionType;
    });
}

void BaseActionQueueManager::Dispose() {
    // The queue is emptied before the loop, so an action that changes it from its `Dispose` does
    // not disturb the iteration.
    for (const Action& action : std::exchange(_actionsQueue, {})) {
        if (action) action->Dispose();
    }
    ClearActions();
    Unsubscribe();
}

void BaseActionQueueManager::TriggerQueue() {
    if (_currentAction || IsDoomed() || !Scope().IsOpen() || !CanBeTriggeredNow()) return;
    if (Action next = TakeNext()) Run(std::move(next)).Forget();
}

void BaseActionQueueManager::ClearActions() {
    // Emptied before the disposal, so that `Run` sees its action is no longer current and does not
    // dispose it again.
    if (const auto running = std::exchange(_currentAction, nullptr)) running->Dispose();
    _actionsQueue.clear();
}

BaseActionQueueManager::Action BaseActionQueueManager::TakeNext() {
    while (!_actionsQueue.empty()) {
        // Sorted on each pass, since new actions arrive at the back. The sort is stable:
        // priorities 1, 5, 5 become 5, 5, 1, and the 5 that was added first runs first.
        std::ranges::stable_sort(_actionsQueue, std::greater(),
                                 [](const Action& action) { return action->GetPriority(); });
        Action first = std::move(_actionsQueue.front());
        _actionsQueue.erase(_actionsQueue.begin());
        // An action whose precondition fails is already out of the queue and is dropped, not tried
        // again later.
        if (first->CheckPrecondition()) return first;
    }
    return nullptr;
}

engine::Task<> BaseActionQueueManager::Run(Action action) {
    // A lobby action may have been queued during a level that is over by now.
    action->BelongTo(engine::TaskScope::Active());
    _currentAction = action;
    try {
        co_await action->Execute();
    } catch (...) {
        engine::LogFailure(std::current_exception());
    }
    // `ClearActions` may have disposed this action during the wait, and another may have started
    // since. Only an action that is still current is cleaned up here.
    if (_currentAction && _currentAction == action.Get()) {
        _currentAction = nullptr;
        engine::RunLogged([&] { action->Dispose(); });
    }
    // Also reached after a failed action, so the ones behind it still get their turn.
    TriggerQueue();

    // Work that was only abandoned keeps its action alive until it ends.
    if (action && !action->_work.IsDone()) co_await action->_work;
}

}  // namespace managers
