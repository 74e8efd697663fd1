/*
 * Starts an action's work and waits on it under a token that disposal cancels, listening to events
 * in between.
 */
#include "frame/queue/base_queue_action.h"

namespace managers {

void BaseQueueAction::Dispose() {
    _cancellation.Cancel();
    Unsubscribe();
}

engine::Task<> BaseQueueAction::Execute() {
    Subscribe();
    _work = DoExecute();
    co_await _work.Until(Token());
    _completed = true;
}

}  // namespace managers
