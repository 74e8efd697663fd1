#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/math.h"

namespace utils {

/// Where two line segments meet.
struct LineUtil final {
    static bool Approximately(float a, float b, float tolerance = 1e-5f) { return std::abs(a - b) <= tolerance; }
    static float CrossProduct2D(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    /// End points count. Segments that overlap on one line meet in the middle of the overlap.
    static std::optional<engine::Vector2> IntersectLineSegments2D(engine::Vector2 p1start, engine::Vector2 p1end,
                                                                  engine::Vector2 p2start, engine::Vector2 p2end);
};

}  // namespace utils
