/*
 * Intersects a segment with axis-aligned edges. Only the horizontal case is calculated: the
 * vertical one swaps x and y, reuses it and swaps the hit back. The rectangle query tries its
 * edges through these two.
 */
#include "frame/utils/geometry_helper.h"

namespace helpers {

using engine::Vector2;

namespace {

Vector2 Transposed(Vector2 v) {
    return {v.y, v.x};
}

}  // namespace

GeometryHelper::Hit GeometryHelper::RayToHorSectionIntersection(Vector2 rayStart, Vector2 rayEnd, float secY,
                                                                float secLeft, float secRight) {
    // Both tests are strict, so a segment that merely ends on the edge's line still counts as
    // reaching it.
    const bool above = rayStart.y > secY && rayEnd.y > secY;
    const bool below = rayStart.y < secY && rayEnd.y < secY;
    if (above || below || rayStart.y == rayEnd.y) return std::nullopt;
    // From (0, 0) to (4, 2) with secY 1 this gives 0 + 4 * 1 / 2 = 2. The equal-y test above keeps
    // the divisor from being zero.
    const float x = rayStart.x + (rayEnd.x - rayStart.x) * (secY - rayStart.y) / (rayEnd.y - rayStart.y);
    if (x < secLeft || x > secRight) return std::nullopt;
    return Vector2{x, secY};
}

GeometryHelper::Hit GeometryHelper::RayToVertSectionIntersection(Vector2 rayStart, Vector2 rayEnd, float secX,
                                                                 float secBottom, float secTop) {
    const Hit hit = RayToHorSectionIntersection(Transposed(rayStart), Transposed(rayEnd), secX, secBottom, secTop);
    return hit ? Hit{Transposed(*hit)} : std::nullopt;
}

GeometryHelper::Hit GeometryHelper::RayToRectIntersection(Vector2 rayStart, Vector2 rayEnd, const engine::Rect& rect) {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    // The order of tests decides, not the distance: a segment rising through the whole rectangle
    // reports the top edge although it meets the bottom one first.
    if (Hit top = RayToHorSectionIntersection(rayStart, rayEnd, max.y, min.x, max.x)) return top;
    if (Hit bottom = RayToHorSectionIntersection(rayStart, rayEnd, min.y, min.x, max.x)) return bottom;
    if (Hit left = RayToVertSectionIntersection(rayStart, rayEnd, min.x, min.y, max.y)) return left;
    return RayToVertSectionIntersection(rayStart, rayEnd, max.x, min.y, max.y);
}

}  // namespace helpers
