/*
 * Tests graphics against the pointer and supplies their world transform. A hit is found in the
 * object's own plane, so it also works for rotated and scaled objects.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/tree_search.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/render/material.h"

namespace engine {

ENGINE_REGISTER(Graphic)

Rect Graphic::Area() const {
    const auto* const rect = FindEnabled<engine::UiRect>(Node());
    return rect ? rect->LocalRect() : Rect{};
}

bool Graphic::IsHitBy(const Ray& ray, const Paint& paint) const {
    if (!_blocksPointer || !paint.BlocksPointer) return false;
    const std::optional<Vector2> point = PointOnPlane(ray, Node());
    // A negative inset grows the area by the padding.
    if (!point || !Inset(Area(), -_hitPadding).Contains(*point)) return false;
    // The clip is in world coordinates, so the local point is transformed back before the
    // comparison.
    return !paint.Clip || paint.Clip->Contains(ToVector2(Node().TransformPoint(ToVector3(*point))));
}

Matrix4 Graphic::ToWorld(const Paint& paint) const {
    return paint.Distortion ? *paint.Distortion * Node().LocalToWorld() : Node().LocalToWorld();
}

std::optional<Vector2> PointOnPlane(const Ray& ray, const SceneObject& plane) {
    // Solves origin + u * right + v * up = ray; the plane's z scale, which tweens often zero, plays no part.
    const Matrix4& toWorld = plane.LocalToWorld();
    // The unknowns are u, v and the distance along the ray, which is why the direction enters
    // negated; the distance is dropped from the result.
    const glm::mat3 system(Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.Direction);
    // The determinant vanishes when the ray runs parallel to the plane or the object is scaled to
    // zero along x or y.
    if (std::abs(glm::determinant(system)) < 1e-20f) return std::nullopt;
    return ToVector2(glm::inverse(system) * (ray.Origin - Vector3(toWorld[3])));
}

}  // namespace engine
