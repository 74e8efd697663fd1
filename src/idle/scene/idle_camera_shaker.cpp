/*
 * Turns a call of ShakeCamera, registered as an engine operation, into a global event, so the
 * caller needs no reference to the camera.
 */
#include "idle/scene/idle_camera_shaker.h"

#include "engine/core/callback_list.h"
#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"

namespace idle {

ENGINE_REGISTER(IdleCameraShaker)
ENGINE_OPERATION(IdleCameraShaker, ShakeCamera)

void IdleCameraShaker::ShakeCamera(IdleCameraShakeStrength strength) {
    events::GlobalEventManager::Publish(events::IdleCameraShakeEvent{strength});
}

}  // namespace idle
