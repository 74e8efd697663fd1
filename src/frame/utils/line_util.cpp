/*
 * Finds the common point of two segments by working out how far along each it lies, as a fraction
 * from 0 to 1. Cross products tell crossing pairs from parallel ones, and parallel segments on one
 * line are handled as overlapping intervals.
 */
#include "frame/utils/line_util.h"

#include <algorithm>

namespace utils {

using engine::Vector2;

std::optional<Vector2> LineUtil::IntersectLineSegments2D(Vector2 p1start, Vector2 p1end, Vector2 p2start,
                                                         Vector2 p2end) {
    const Vector2 first = p1end - p1start;
    const Vector2 second = p2end - p2start;
    const Vector2 between = p2start - p1start;
    const float denominator = CrossProduct2D(first, second);
    const float numerator = CrossProduct2D(between, first);

    if (Approximately(denominator, 0)) {
        // Parallel, but the second segment starts off the first one's line.
        if (!Approximately(numerator, 0)) return std::nullopt;
        const float lengthSquared = glm::dot(first, first);
        float from = glm::dot(between, first) / lengthSquared;
        float to = from + glm::dot(second, first) / lengthSquared;
        // The second segment may run against the first, and the overlap test needs its ends in
        // ascending order.
        if (to < from) Swap(from, to);
        if (from <= 1 && to >= 0) {
            from = std::max(from, 0.f);
            // For (0, 0)-(4, 0) and (2, 0)-(6, 0) the interval 0.5 to 1.5 is cut to 0.5 to 1,
            // whose middle 0.75 gives (3, 0).
            return p1start + first * (from + (std::min(to, 1.f) - from) * 0.5f);
        }
        return std::nullopt;
    }

    const float alongSecond = numerator / denominator;
    const float alongFirst = CrossProduct2D(between, second) / denominator;
    if (alongSecond >= 0 && alongSecond <= 1 && alongFirst >= 0 && alongFirst <= 1) return p1start + first * alongFirst;
    return std::nullopt;
}

}  // namespace utils
