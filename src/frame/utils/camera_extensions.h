#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace utils {

/// How much of the world a camera sees.
struct CameraExtensions final {
    /// The orthographic size that shows this width on a 4:3 screen.
    static float CalculateOrtographicSize(float width) { return width * 0.75f * 0.5f; }
    /// The width and height of the view in world units, as if the screen were upright.
    static engine::Vector2 GetOrthoSize(const engine::Camera& camera);
    static engine::Bounds OrthographicBounds(const engine::Camera& camera);
    /// Sets the field of view so that a view designed for `aspect` keeps its width.
    static void CalcFOV(engine::Camera& camera, float defaultFieldOfView, float aspect);
};

}  // namespace utils
