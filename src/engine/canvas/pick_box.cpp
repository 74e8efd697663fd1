/*
 * Casts rays against the boxes in the roster and finds the nearest hit. Each ray is taken into the
 * box's own space, where the faces are aligned with the axes, and clipped against the three pairs
 * of faces in turn.
 */
#include "engine/canvas/pick_box.h"

#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(PickBox)

std::optional<PickBox::Hit> PickBox::Cast(const Ray& ray, LayerMask layers, float maxDistance) {
    std::optional<Hit> nearest;
    for (PickBox* const box : Roster<PickBox>::All()) {
        if (!layers.Contains(box->Node().GetLayer())) continue;
        const std::optional<float> distance = box->DistanceAlong(ray);
        if (!distance || *distance > maxDistance) continue;
        nearest = Hit{box, ray.PointAt(*distance), *distance};
        // Each hit shortens the reach, so a later box counts only if it is as near or nearer.
        maxDistance = *distance;
    }
    return nearest;
}

Bounds PickBox::WorldBounds() const {
    const Matrix4& toWorld = Node().LocalToWorld();
    Bounds bounds{Node().TransformPoint(_center), {0, 0, 0}};
    // Each axis of the box adds its share: a unit cube turned by 45 degrees about one axis extends
    // 0.35 + 0.35 = 0.71 along the other two.
    for (int axis = 0; axis < 3; ++axis) bounds.Extents += glm::abs(Vector3(toWorld[axis]) * _size[axis] / 2.f);
    return bounds;
}

std::optional<float> PickBox::DistanceAlong(const Ray& ray) const {
    if (glm::determinant(Node().LocalToWorld()) == 0) return std::nullopt;
    const Matrix4 toLocal = glm::inverse(Node().LocalToWorld());
    const Vector3 origin = Vector3(toLocal * Vector4(ray.Origin, 1)) - _center;
    // Not normalized, so that distances stay in lengths of the world ray and can be compared
    // between boxes of different scale.
    const Vector3 direction(toLocal * Vector4(ray.Direction, 0));

    // The ray is in the box while it is between all three pairs of faces.
    float enter = -Infinity, leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(_size[axis]) / 2;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float first = (-half - origin[axis]) / direction[axis], second = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine
