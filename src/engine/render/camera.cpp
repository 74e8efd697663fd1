/*
 * Keeps the enabled cameras in a roster and converts between the world, the viewport and the
 * screen. HalfSizeAt gives half the visible size at a distance, and both the projection matrix and
 * the point conversions build on it, so they agree with each other. The screen methods scale the
 * viewport ones by Screen's size, which must not be zero.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/register.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(Camera)

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        // Among equal ranks the first in the roster stays; with no main camera the result is null.
        if (camera->_main && (!main || main->Rank() < camera->Rank())) main = camera;
    }
    return main;
}

std::span<Camera* const> Camera::InOrder() {
    static std::vector<Camera*> cameras;
    // Every call refills the same list, so an earlier span must not be used after the next call.
    cameras.assign(Roster<Camera>::All().begin(), Roster<Camera>::All().end());
    std::ranges::sort(cameras, {}, &Camera::Rank);
    return cameras;
}

void Camera::OnEnabled() {
    static std::uint64_t enabledSoFar = 0;
    // The count never repeats, so a camera that is enabled again gets the highest number.
    _enabledAs = ++enabledSoFar;
    _roster.Join(*this);
}

void Camera::OnDisabled() {
    _roster.Leave();
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // With a field of view of 60 degrees, the half height at distance 10 is 10 * tan(30°), about
    // 5.77. An orthographic view ignores the distance.
    const float height = _orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * DegreesToRadians / 2.f);
    return {height * Aspect(), height};
}

Matrix4 Camera::ViewProjection() const {
    const Vector2 half = HalfSizeAt(_near);
    const Matrix4 projection = _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far)
                                             : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
    // The view matrix undoes the node's position first and its rotation second; its scale plays no
    // part.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(Node().Rotation())), -Node().Position());
}

Frustum Camera::Frustum() const {
    return engine::Frustum(ViewProjection());
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 seen = glm::inverse(Node().Rotation()) * (world - Node().Position());
    const Vector2 half = HalfSizeAt(seen.z);
    // In a perspective view the half height is 0 at the camera's own depth, so the centre is
    // returned instead of dividing by it. The z is the depth along the view, negative behind the
    // camera.
    return {half.y == 0.f ? Vector2(0.5f) : Vector2(seen) / half / 2.f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorld(Vector3 viewport) const {
    const Vector3 seen((Vector2(viewport) * 2.f - 1.f) * HalfSizeAt(viewport.z), viewport.z);
    return Node().Position() + Node().Rotation() * seen;
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    return WorldToViewport(world) * Vector3(Screen::Size(), 1.f);
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    // The third divisor is 1, so the depth passes through in world units.
    return ViewportToWorld(screen / Vector3(Screen::Size(), 1.f));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorld({screen, _near});
    // The ray starts on the near plane, not at the camera, which also suits orthographic views,
    // where the rays are parallel.
    return {origin, Normalized(ScreenToWorld({screen, _far}) - origin)};
}

}  // namespace engine
