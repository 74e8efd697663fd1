#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A place and a heading in the plane.
struct Pose {
    Vector2 Position{0, 0};
    Vector2 Right{1, 0};  // unit length

    Vector2 TurnToWorld(Vector2 v) const { return {Right.x * v.x - Right.y * v.y, Right.y * v.x + Right.x * v.y}; }
    Vector2 TurnToLocal(Vector2 v) const { return {Right.x * v.x + Right.y * v.y, Right.x * v.y - Right.y * v.x}; }
    Vector2 ToWorld(Vector2 point) const { return Position + TurnToWorld(point); }
    Vector2 ToLocal(Vector2 point) const { return TurnToLocal(point - Position); }
    Pose ToWorld(const Pose& inner) const { return {ToWorld(inner.Position), TurnToWorld(inner.Right)}; }
    Pose ToLocal(const Pose& outer) const { return {ToLocal(outer.Position), TurnToLocal(outer.Right)}; }
    bool operator==(const Pose&) const = default;
};

/// Where a moving circle first touches a shape.
struct ShapeHit {
    float Distance = 0.f;
    Vector2 Point{0, 0};   // on the shape
    Vector2 Normal{0, 0};  // out of the shape
};

/// A circle or a turned box: the geometry behind triggers and queries.
struct Shape {
    Pose Center;
    Vector2 HalfSize{0, 0};  // zero for a circle
    float Radius = 0.f;      // zero for a box

    static Shape Circle(Vector2 center, float radius) { return {{center}, {0, 0}, radius}; }
    static Shape Box(Pose center, Vector2 size) { return {center, glm::abs(size) / 2.f, 0.f}; }

    bool IsCircle() const { return HalfSize.x == 0.f && HalfSize.y == 0.f; }
    /// The radius of the largest circle inside.
    float InnerRadius() const { return IsCircle() ? Radius : std::min(HalfSize.x, HalfSize.y); }
    /// Half the size of the upright box around the shape.
    Vector2 Extents() const {
        const float c = std::abs(Center.Right.x), s = std::abs(Center.Right.y);
        return {Radius + c * HalfSize.x + s * HalfSize.y, Radius + s * HalfSize.x + c * HalfSize.y};
    }
    bool Overlaps(const Shape& other) const;
    /// Moves a circle along a unit direction. One that starts inside hits at once, facing back the way it would go.
    std::optional<ShapeHit> Cast(Vector2 origin, float radius, Vector2 direction, float distance) const;
};

}  // namespace engine
