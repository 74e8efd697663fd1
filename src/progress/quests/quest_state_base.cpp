/*
 * Moves a quest's counter first and announces the step after, so a listener that looks the quest
 * up finds the new total.
 */
#include "progress/quests/quest_state_base.h"

#include "engine/core/register.h"
#include "frame/events/global_event_manager.h"
#include "progress/quests/quest_events.h"

namespace pp {

ENGINE_REGISTER(QuestStateBase, "Quests.PP.QuestStateBase")

void QuestStateBase::IncrementCounter(int count) {
    // The sum is taken in double, where adding two ints cannot overflow.
    _counter = engine::TruncateToInt(static_cast<double>(_counter) + count);
    events::GlobalEventManager::Publish(events::QuestCounterChangedEvent{_configId, count});
}

}  // namespace pp
