/*
 * Adds itself to the camera's limiters once there is a camera, and keeps the guard that undoes it.
 */
#include "battle/camera/camera_movement_limiter.h"

#include "battle/camera/camera_follow.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(CameraMovementLimiter)

void CameraMovementLimiter::TryToRegisterLimiter() {
    if (_node) return;
    if (const Ref<CameraFollow> camera = CameraFollow::Current()) _node = camera->AddLimiter(this);
}

}  // namespace core
