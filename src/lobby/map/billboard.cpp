/*
 * Turns a node to match the main camera's direction, optionally stood upright or laid flat, in one
 * of the frame's two updates.
 */
#include "lobby/map/billboard.h"

#include "engine/core/register.h"
#include "engine/render/camera.h"

namespace lobby {

ENGINE_REGISTER(Billboard)

namespace {

/// That share of the shortest turn from one direction to the other.
Quaternion PartOfTurn(Vector3 from, Vector3 to, float share) {
    return glm::slerp(Quaternion(1.f, 0.f, 0.f, 0.f), Quaternion(from, to), engine::Clamp01(share));
}

}  // namespace

void Billboard::OnStarted() {
    _camera = engine::Camera::Main();
}

void Billboard::OnUpdate() {
    if (!_lateUpdate) Turn();
}

void Billboard::OnLateUpdate() {
    if (_lateUpdate) Turn();
}

void Billboard::Turn() {
    if (!_camera) return;
    Quaternion rotation = engine::Facing(_camera->Node().Forward());
    // A dot product this near 1 means almost the same rotation, so a still camera costs no further
    // work.
    if (_lastRotation && glm::dot(rotation, *_lastRotation) > 0.999999f) return;
    _lastRotation = rotation;

    const Vector3 up(0.f, 1.f, 0.f);
    const Vector3 forward(0.f, 0.f, 1.f);
    // At 1 the node keeps the camera's full tilt, at 0 it stands upright, and 0.75 makes a quarter
    // of that turn.
    if (_lookAtCamera < 1.f) rotation = PartOfTurn(rotation * up, up, 1.f - _lookAtCamera) * rotation;
    if (_horizontal > 0.f) rotation = PartOfTurn(rotation * forward, -up, _horizontal) * rotation;
    Node().SetRotation(rotation);
}

}  // namespace lobby
