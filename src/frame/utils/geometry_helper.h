#pragma once

#include <optional>

#include "engine/core/math.h"

namespace helpers {

/// Where a segment crosses the edges of a rectangle; pins pointers to the edge of the screen.
/// A segment that runs along an edge does not cross it.
struct GeometryHelper final {
    using Hit = std::optional<engine::Vector2>;

    static Hit RayToHorSectionIntersection(engine::Vector2 rayStart, engine::Vector2 rayEnd, float secY, float secLeft,
                                           float secRight);
    static Hit RayToVertSectionIntersection(engine::Vector2 rayStart, engine::Vector2 rayEnd, float secX,
                                            float secBottom, float secTop);
    /// The first hit among the top, bottom, left and right edge, in that order.
    static Hit RayToRectIntersection(engine::Vector2 rayStart, engine::Vector2 rayEnd, const engine::Rect& rect);
};

}  // namespace helpers
