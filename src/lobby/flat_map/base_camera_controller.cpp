/*
 * Finds a finger's current touch by its id, for camera controllers that need positions between
 * pointer events.
 */
#include "lobby/flat_map/base_camera_controller.h"

#include "engine/core/register.h"
#include "engine/platform/input.h"

namespace lobby {

ENGINE_REGISTER(BaseCameraController)

const engine::Touch* BaseCameraController::GetTouch(int pointerId) {
    const std::span<const engine::Touch> touches = engine::Input::Touches();
    const auto touch = std::ranges::find(touches, pointerId, &engine::Touch::Id);
    // The pointer leads into the input's own list, so look it up again rather than keep it.
    return touch == touches.end() ? nullptr : &*touch;
}

}  // namespace lobby
