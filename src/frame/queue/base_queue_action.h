#pragma once

#include "engine/tasks/task.h"
#include "frame/events/global_event_subscriber.h"

namespace managers {

/// A higher value runs first.
enum class QueueActionPriority : int {
    Default = 0,
    DailyBonus = 500,
    LobbyTutorial = 1000,
    IdleWelcome = 1200,
    LevelMapUnlockLevel = 1600,
    LevelMapTaskComplete = 1650,
    IdleBusShowReward = 1700,
    GachaShowReward = 1701,
    QuestShowReward = 1702,
};

/// A popup, reward or animation that must not overlap with others. It is on the bus only while it runs; a derived
/// action names its events with `Handles` in its constructor.
class BaseQueueAction : public engine::Object, public events::GlobalEventSubscriber {
public:
    /// Ends the queue's wait. The work itself runs on unless it watches `Token`.
    virtual void Dispose();
    /// Both are asked when the action's turn comes, not when it is queued.
    virtual QueueActionPriority GetPriority() const { return QueueActionPriority::Default; }
    virtual bool CheckPrecondition() const { return true; }

protected:
    virtual engine::Task<> DoExecute() = 0;

    engine::CancellationToken Token() const { return _cancellation.Token(); }
    bool Completed() const { return _completed; }
    bool Disposed() const { return _cancellation.IsCancelled(); }

private:
    friend class BaseActionQueueManager;
    engine::Task<> Execute();

    engine::CancellationSource _cancellation;
    engine::Task<> _work;
    bool _completed = false;
};

}  // namespace managers
