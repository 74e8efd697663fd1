#pragma once

#include "frame/prelude.h"

namespace engine {
class Camera;
}

namespace lobby {

/// Four points around an object that mark a rectangle on the ground: left and right bound x, down and top bound z.
class SideMarks : public Component {
public:
    Vector3 GetLeftPosition() const { return Node().Position() + _leftSide; }
    Vector3 GetRightPosition() const { return Node().Position() + _rightSide; }
    Vector3 GetDownPosition() const { return Node().Position() + _downSide; }
    Vector3 GetTopPosition() const { return Node().Position() + _topSide; }

private:
    Vector3 _leftSide{0.f};
    Vector3 _rightSide{0.f};
    Vector3 _downSide{0.f};
    Vector3 _topSide{0.f};
    ENGINE_FIELDS(SideMarks, Component, _leftSide, _rightSide, _downSide, _topSide)
};

/// Keeps points within its marks. A snap is how far they may stray beyond.
class MapBounds final : public SideMarks {
public:
    Vector3 GetBottomEdgeZoomOut() const { return Node().Position() + _bottomEdgeZoomOut + Vector3(0.f, 0.f, 1.f); }
    bool IsCameraSeeBottomEdge(const engine::Camera& camera) const;

    float GetRestrictedHorizontal(float x, float softSnap) const;
    float GetRestrictedVertical(float z, float softSnap) const;
    Vector3 FitToBounds(Vector3 point) const;
    /// Tells whether it had to move the point.
    bool RestrictPosition(Vector3& point, float softSnapWidth, float softSnapHeight) const;

    bool IsHPullsEdge(float x, float snap) const { return GetRestrictedHorizontal(x, snap) != x; }
    bool IsVPullsEdge(float z, float snap) const { return GetRestrictedVertical(z, snap) != z; }
    bool HasHorizontalRestriction(Vector3 point, float softSnapWidth) const {
        return IsHPullsEdge(point.x, softSnapWidth);
    }
    bool HasRestriction(Vector3 point, float softSnapWidth, float softSnapHeight) const {
        return RestrictPosition(point, softSnapWidth, softSnapHeight);
    }
    /// Unlike the rest, this takes a point that is measured from the object.
    bool IsOutOfBounds(Vector3 offset) const { return HasRestriction(Node().Position() + offset, 0.f, 0.f); }

private:
    Vector3 _bottomEdgeZoomOut{0.f};
    ENGINE_FIELDS(MapBounds, SideMarks, _bottomEdgeZoomOut)
};

/// Gives its marks as a box.
class BoundsHelper final : public SideMarks {
public:
    /// The box also holds the world's origin.
    engine::Bounds GetBounds() const;

private:
    ENGINE_FIELDS(BoundsHelper, SideMarks)
};

/// Notes a box for whoever lays a scene out. It has no part in the running game, and leaves at once.
class GizmoBoxDrawer final : public Component {
public:
    void OnCreated() override { Destroy(); }

    engine::Color Color;
    Vector3 Size{1.f};
    ENGINE_FIELDS(GizmoBoxDrawer, Component, Color, Size)
};

}  // namespace lobby
