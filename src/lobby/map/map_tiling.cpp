/*
 * Finds how far a repeating piece of the map should move to meet the camera's aim, and tests boxes
 * against the camera's view.
 */
#include "lobby/map/map_tiling.h"

#include "engine/core/services.h"
#include "engine/render/camera.h"

namespace lobby {

namespace {

struct ViewOfFrame {
    Ref<const engine::Camera> Camera;
    int Frame = -1;
    engine::Frustum Planes;
};

}  // namespace

int MapTiling::PeriodsToView(const engine::Camera& camera, float z, float center, float period) {
    const Vector3 eye = camera.Node().Position();
    const Vector3 forward = camera.Node().Forward();
    // A level gaze never meets the ground, and a period of zero cannot be divided by; the piece
    // then stays put.
    if (engine::Approximately(forward.y, 0.f) || period <= 0.f) return 0;
    const float aim = eye.z + forward.z * std::abs(eye.y / forward.y);

    // Truncation goes toward zero, so the second candidate lies one step further out on the same
    // side: 1.7 periods give 1 and 2, -1.7 give -1 and -2.
    const int before = engine::TruncateToInt((aim - z - center) / period);
    const int beyond = before + (aim - z - center >= 0.f ? 1 : -1);
    const auto missBy = [&](int periods) { return std::abs(z + period * static_cast<float>(periods) - aim); };
    return missBy(before) < missBy(beyond) ? before : beyond;
}

bool MapTiling::IsInView(const engine::Camera& camera, engine::Bounds box, Vector3 position) {
    auto& view = engine::Service<ViewOfFrame>();
    // A camera that moves after the first test of a frame is still judged by the earlier planes.
    if (view.Frame != Clock::FrameCount() || view.Camera != &camera) {
        view = {&camera, Clock::FrameCount(), camera.Frustum()};
    }
    box.Center += position;
    return view.Planes.Intersects(box);
}

}  // namespace lobby
