/*
 * Sets the camera's field of view when enabled, and turns an animation's call into a shake event
 * for whoever listens. A screen that changes shape later is not followed until the next enabling.
 */
#include "lobby/map/saga_camera.h"

#include "engine/core/register.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"

namespace lobby {

ENGINE_REGISTER(SagaCamera)
ENGINE_REGISTER(SagaMapCameraShaker)
ENGINE_OPERATION(SagaMapCameraShaker, ShakeCamera)

void SagaCamera::OnEnabled() {
    const Vector2 screen = engine::Screen::Size();
    // With the default fields, a shape of 0.65625 lies halfway and gives 55 degrees. A narrower
    // 0.45 gives 66, which the clamp cuts to 60.
    const float fov = engine::LerpUnclamped(_fov1, _fov2, (screen.x / screen.y - _aspect1) / (_aspect2 - _aspect1));
    Node().Get<engine::Camera>()->SetFieldOfView(engine::Clamp(fov, _minFov, _maxFov));
}

void SagaMapCameraShaker::ShakeCamera(SagaMapCameraShakeStrength strength) {
    events::GlobalEventManager::Publish(events::SagaMapCameraShakeEvent{strength});
}

}  // namespace lobby
