#pragma once

#include "frame/prelude.h"

namespace engine {
class Camera;
}

namespace lobby {

/// For pieces of the map that repeat along z, each standing in for whichever of its copies is in view.
struct MapTiling final {
    /// How many periods a piece at `z` must move to be nearest to where the camera looks at the ground. `center` is
    /// the piece's middle, relative to `z`.
    static int PeriodsToView(const engine::Camera& camera, float z, float center, float period);
    /// Whether the camera sees any of the box, which is relative to `position`. Its planes are taken once a frame.
    static bool IsInView(const engine::Camera& camera, engine::Bounds box, Vector3 position);
};

}  // namespace lobby
