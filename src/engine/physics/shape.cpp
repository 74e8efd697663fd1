/*
 * Tests circles and turned boxes for overlap, and finds where a moving circle first meets one. Box
 * tests run in the box's own frame, where its sides are upright. A cast shrinks the moving circle
 * to a point and grows the target by its radius, which leaves a ray test. The ray tests rely on a
 * direction of length 1, and Cast checks for overlap before using them.
 */
#include "engine/physics/shape.h"

namespace engine {
namespace {

/// The nearest point of the shape with its radius taken off: of a circle that is its centre.
Vector2 NearestOfCore(const Shape& shape, Vector2 point) {
    if (shape.IsCircle()) return shape.Center.Position;
    return shape.Center.ToWorld(glm::clamp(shape.Center.ToLocal(point), -shape.HalfSize, shape.HalfSize));
}

bool OverlapsCircle(const Shape& shape, Vector2 center, float radius) {
    if (shape.IsCircle()) {
        const float reach = shape.Radius + radius;
        return SquaredLength(center - shape.Center.Position) <= reach * reach;
    }
    // How far the centre lies beyond the sides, with 0 where it does not. For half size (1, 1) and
    // local centre (4, 5) that is (3, 4), so radius 5 just touches, which counts as overlap.
    const Vector2 outside = glm::max(glm::abs(shape.Center.ToLocal(center)) - shape.HalfSize, 0.f);
    return SquaredLength(outside) <= radius * radius;
}

bool HasSeparatingSide(const Shape& box, Shape other) {
    // Only this box's own two axes are tested, so Overlaps has to ask both ways round.
    other.Center = box.Center.ToLocal(other.Center);
    const Vector2 gap = glm::abs(other.Center.Position) - other.Extents() - box.HalfSize;
    return gap.x > 0.f || gap.y > 0.f;
}

// The two ray tests are for a shape around (0, 0) and an origin outside it. A miss is infinitely far.
float RayToCircle(Vector2 origin, Vector2 direction, float radius) {
    // The distance along the ray to its point nearest the centre. From (-5, 0) along (1, 0) with
    // radius 2 it is 5, the half chord is 2 and the hit comes at 3.
    const float closest = -glm::dot(origin, direction);
    const float halfChordSquared = radius * radius - SquaredLength(origin + direction * closest);
    if (closest < 0.f || halfChordSquared < 0.f) return Infinity;
    return std::max(closest - std::sqrt(halfChordSquared), 0.f);
}

float RayToBox(Vector2 origin, Vector2 direction, Vector2 halfSize) {
    float entry = 0.f, exit = Infinity;
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to these sides never crosses them, and dividing by 0 could give NaN.
        if (direction[axis] == 0.f) {
            if (std::abs(origin[axis]) > halfSize[axis]) return Infinity;
            continue;
        }
        const float a = (-halfSize[axis] - origin[axis]) / direction[axis];
        const float b = (halfSize[axis] - origin[axis]) / direction[axis];
        // The ray is inside the box between its last entry and its first exit, so an exit before
        // the entry is a miss.
        entry = std::max(entry, std::min(a, b));
        exit = std::min(exit, std::max(a, b));
    }
    return entry <= exit ? entry : Infinity;
}

/// A box grown by a radius is a wider box, a taller box and four circles.
float RayToRoundedBox(Vector2 origin, Vector2 direction, Vector2 halfSize, float radius) {
    float nearest = std::min(RayToBox(origin, direction, halfSize + Vector2{radius, 0}),
                             RayToBox(origin, direction, halfSize + Vector2{0, radius}));
    for (const Vector2& corner : {Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}})
        nearest = std::min(nearest, RayToCircle(origin - corner * halfSize, direction, radius));
    return nearest;
}

Vector2 NormalOfNearestSide(const Shape& box, Vector2 point) {
    const Vector2 local = box.Center.ToLocal(point);
    // On a side, that axis gives about 0 and the other is negative, so the larger names the side.
    // Half size (2, 1) and local point (2, 0.5) give (0, -0.5), hence x.
    const Vector2 outside = glm::abs(local) - box.HalfSize;
    return box.Center.TurnToWorld(outside.x > outside.y ? Vector2{Sign(local.x), 0} : Vector2{0, Sign(local.y)});
}

}  // namespace

bool Shape::Overlaps(const Shape& other) const {
    if (other.IsCircle()) return OverlapsCircle(*this, other.Center.Position, other.Radius);
    if (IsCircle()) return OverlapsCircle(other, Center.Position, Radius);
    return !HasSeparatingSide(*this, other) && !HasSeparatingSide(other, *this);
}

std::optional<ShapeHit> Shape::Cast(Vector2 origin, float radius, Vector2 direction, float distance) const {
    if (OverlapsCircle(*this, origin, radius)) return ShapeHit{0.f, origin, -direction};
    if (direction == Vector2{0, 0}) return std::nullopt;

    const float travel = IsCircle()
                             ? RayToCircle(origin - Center.Position, direction, Radius + radius)
                             : RayToRoundedBox(Center.ToLocal(origin), Center.TurnToLocal(direction), HalfSize, radius);
    if (travel == Infinity || travel > distance) return std::nullopt;

    const Vector2 stop = origin + direction * travel;
    const Vector2 core = NearestOfCore(*this, stop);
    // With both radii 0, stop and core coincide and give no direction, so the side is looked up
    // instead.
    const Vector2 normal = Radius + radius > 0.f ? Normalized(stop - core) : NormalOfNearestSide(*this, stop);
    return ShapeHit{travel, core + normal * Radius, normal};
}

}  // namespace engine
