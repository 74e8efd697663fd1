#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {

/// One of the nine places in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The place as fractions of the rectangle, from its lower left corner.
inline Vector2 PointOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vector2(column, 2 - row) / 2.f;
}

}  // namespace engine
