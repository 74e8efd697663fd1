/*
 * Places its node by the view after bringing the camera up to date for this frame.
 */
#include "battle/camera/screen_position_constraint.h"

#include "battle/camera/camera_follow.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(ScreenPositionConstraint)

void ScreenPositionConstraint::OnLateUpdate() {
    const Ref<CameraFollow> camera = CameraFollow::Current();
    if (!camera) return;
    camera->Follow();

    const engine::Rect view = camera->View();
    Vector2 position = Node().Position2D();
    // In a view 10 wide that starts at 5, an anchor of 0.5 gives 10.
    if (_lockX) position.x = view.x + view.width * _anchorX;
    if (_lockY) position.y = view.y + view.height * _anchorY;
    Node().SetPosition2D(position);
}

}  // namespace core
