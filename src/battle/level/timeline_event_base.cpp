/*
 * Registers the base type of timed level events with the engine.
 */
#include "battle/level/timeline_event_base.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(TimelineEventBase)

}  // namespace core
