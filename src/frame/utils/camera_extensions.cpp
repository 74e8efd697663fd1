/*
 * Works out view sizes from a camera's orthographic size, aspect and field of view.
 */
#include "frame/utils/camera_extensions.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace utils {

engine::Vector2 CameraExtensions::GetOrthoSize(const engine::Camera& camera) {
    const engine::Vector2 screen = engine::Screen::Size();
    const float height = 2 * camera.OrthographicSize();
    // The shorter screen side is divided by the longer. Size 5 on 1920x1080 gives a height of 10
    // and a width of 5.625.
    return {height * std::min(screen.x, screen.y) / std::max(screen.x, screen.y), height};
}

engine::Bounds CameraExtensions::OrthographicBounds(const engine::Camera& camera) {
    const float size = camera.OrthographicSize();
    return {camera.Node().Position(), {size * camera.Aspect(), size, 0.f}};
}

void CameraExtensions::CalcFOV(engine::Camera& camera, float defaultFieldOfView, float aspect) {
    // A default of 60 designed for aspect 1.5 becomes 45 at aspect 2.
    camera.SetFieldOfView(defaultFieldOfView * aspect / camera.Aspect());
}

}  // namespace utils
