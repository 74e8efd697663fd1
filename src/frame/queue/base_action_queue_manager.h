#pragma once

#include <typeinfo>
#include <vector>

#include "frame/manager.h"
#include "frame/queue/base_queue_action.h"

namespace managers {

/// Runs actions one at a time, the highest priority first and equal ones in the order of their arrival. An action that
/// fails is logged and the queue goes on. The queue is on the bus from its construction until it is disposed.
///
///     queue.AddAction(Make<DailyBonusAction>());
class BaseActionQueueManager : public engine::Object, public IManager, public events::GlobalEventSubscriber {
public:
    using Action = engine::Owned<BaseQueueAction>;

    /// With `checkIfNotAlreadyAdded` the action is dropped when one of its class is waiting.
    void AddAction(Action action, bool checkIfNotAlreadyAdded = false);
    /// Queues all of them before any starts.
    void AddActions(std::vector<Action> actions);

    /// Whether an action of exactly that class is waiting; the running one does not count.
    bool HasAction(const std::type_info& actionType) const;
    template <class T>
    bool HasAction() const {
        return HasAction(typeid(T));
    }

    /// Whether an action is running.
    bool IsBusy() const { return static_cast<bool>(_currentAction); }

    void Dispose() override;

protected:
    BaseActionQueueManager() { Subscribe(); }

    virtual bool CanBeTriggeredNow() const = 0;
    /// Starts the next action, inside this call, if the queue may run and nothing is running.
    void TriggerQueue();
    /// Cancels the running action and drops the waiting ones.
    void ClearActions();

private:
    Action TakeNext();
    engine::Task<> Run(Action action);

    std::vector<Action> _actionsQueue;
    engine::Ref<BaseQueueAction> _currentAction;
};

}  // namespace managers
