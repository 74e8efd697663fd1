/*
 * Clamps points to a ground rectangle on x and z, with a margin that each caller chooses. The two
 * single-axis clamps do the work, and RestrictPosition joins them for whole points. The marks are
 * read anew on each call, so the limits follow the object.
 */
#include "lobby/flat_map/map_bounds.h"

#include "engine/core/register.h"
#include "engine/render/camera.h"

namespace lobby {

ENGINE_REGISTER(SideMarks)
ENGINE_REGISTER(MapBounds)
ENGINE_REGISTER(BoundsHelper)
ENGINE_REGISTER(GizmoBoxDrawer)

bool MapBounds::IsCameraSeeBottomEdge(const engine::Camera& camera) const {
    const float y = camera.WorldToViewport(GetBottomEdgeZoomOut()).y;
    return y >= 0.f && y < 1.f;
}

float MapBounds::GetRestrictedHorizontal(float x, float softSnap) const {
    return engine::Clamp(x, GetLeftPosition().x - softSnap, GetRightPosition().x + softSnap);
}

float MapBounds::GetRestrictedVertical(float z, float softSnap) const {
    return engine::Clamp(z, GetDownPosition().z - softSnap, GetTopPosition().z + softSnap);
}

Vector3 MapBounds::FitToBounds(Vector3 point) const {
    RestrictPosition(point, 0.f, 0.f);
    return point;
}

bool MapBounds::RestrictPosition(Vector3& point, float softSnapWidth, float softSnapHeight) const {
    const Vector3 allowed(GetRestrictedHorizontal(point.x, softSnapWidth), point.y,
                          GetRestrictedVertical(point.z, softSnapHeight));
    // The exchange stores the clamped point and hands back the old one to compare. With the right
    // mark at 10 and a snap of 1, an x of 12 becomes 11 and gives true.
    return std::exchange(point, allowed) != allowed;
}

engine::Bounds BoundsHelper::GetBounds() const {
    engine::Bounds bounds{};
    for (const Vector3& side : {GetLeftPosition(), GetRightPosition(), GetDownPosition(), GetTopPosition()}) {
        bounds.Encapsulate(side);
    }
    return bounds;
}

}  // namespace lobby
