#pragma once

#include "engine/core/math.h"

namespace engine {

/// Distances from the edges of a rectangle, in the order left, top, right, bottom.
using Insets = Vector4;

inline Vector2 LowerInsets(Insets insets) {
    return {insets.x, insets.w};
}
inline Vector2 UpperInsets(Insets insets) {
    return {insets.z, insets.y};
}
inline Vector2 TotalInsets(Insets insets) {
    return LowerInsets(insets) + UpperInsets(insets);
}
inline Rect Inset(const Rect& rect, Insets insets) {
    return Rect::FromCorners(rect.Min() + LowerInsets(insets), rect.Max() - UpperInsets(insets));
}

}  // namespace engine
