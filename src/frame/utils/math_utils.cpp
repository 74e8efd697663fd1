/*
 * Finds nearest points on boxes, segments and rays by clamping, and derives squared distances from
 * them without taking a root.
 */
#include "frame/utils/math_utils.h"

namespace utils {

using engine::Vector2;

float MathUtils::DistanceToBounds(Vector2 point, Vector2 min, Vector2 max) {
    // Clamping a point inside the box leaves it unchanged, so its distance is 0.
    const Vector2 offset = glm::max(glm::min(point, max), min) - point;
    return glm::dot(offset, offset);
}

float MathUtils::DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 offset = p - GetNearestPointOnSegment(p, a, b);
    return glm::dot(offset, offset);
}

Vector2 MathUtils::GetNearestPointOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 along = b - a;
    // For p (1, 3) on (0, 0)-(4, 0) the weight is 4 / 16 = 0.25, giving (1, 0).
    return a + along * MathExtensions::Clamp01(glm::dot(p - a, along) / glm::dot(along, along));
}

Vector2 MathUtils::GetNearestPointOnRay(Vector2 p, Vector2 origin, Vector2 direction) {
    return origin + direction * GetNearestPointWeightOnRay(p, origin, direction);
}

float MathUtils::GetNearestPointWeightOnRay(Vector2 p, Vector2 origin, Vector2 direction) {
    // A point behind the origin gets weight 0, hence the origin itself.
    return MathExtensions::Clamp(glm::dot(p - origin, direction), 0.f, std::numeric_limits<float>::max());
}

int MathUtils::RoundToNearestIntMultipleValue(int srcVal, int multipleValue) {
    // Flooring also goes down for negatives: -7 with 5 gives -10.
    return multipleValue * MathExtensions::Floor(static_cast<float>(srcVal) / static_cast<float>(multipleValue));
}

}  // namespace utils
