#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The corners of a quad as fractions of it: bottom left, top left, top right, bottom right.
inline const std::array<Vector2, 4> UnitQuad{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

}  // namespace engine
