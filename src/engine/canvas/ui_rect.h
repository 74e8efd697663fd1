#pragma once

#include <array>
#include <optional>

#include "engine/canvas/insets.h"
#include "engine/scene/component.h"

namespace engine {

/// The usual combinations of anchors and pivot: nine points, then the ways to stretch.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Across,
    Down,
};
ENGINE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, TopEdge,
            BottomEdge, LeftEdge, RightEdge, Across, Down)

/// A rectangle that hangs in its parent's rectangle by two anchors, given as fractions of it. The object's transform
/// sits at the pivot: moving either of the two moves the other. Axis 0 is x and axis 1 is y.
class UiRect final : public Component {
public:
    Vector2 AnchorMin() const;
    Vector2 AnchorMax() const;
    Vector2 Pivot() const;
    /// Changing anchors or pivot keeps the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, AnchorMax()); }
    void SetAnchorMax(Vector2 max) { SetAnchors(AnchorMin(), max); }
    void SetPivot(Vector2 pivot);

    /// From the anchors (the point between them that the pivot names) to the pivot.
    Vector2 AnchoredPosition() const { return _position + MarginShift(); }
    void SetAnchoredPosition(Vector2 position);
    /// The size less the distance between the anchors.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 delta);
    Vector2 Size() const;
    void SetSize(Vector2 size);
    void SetSize(int axis, float length);

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box around the corners in another object's space.
    Rect RectIn(const SceneObject& space) const;

    /// For layouts: puts the pivot `offset` from the parent's top left corner along one axis. Repeating the last order
    /// does nothing, which leaves a tween free to move the object between real changes of the layout.
    void PlaceFromTopLeft(int axis, float offset);
    void ForgetPlacement() { _lastPlacement = Vector2(Infinity); }
    /// Moves the transform to where anchors and position now put it.
    void Settle();

    void OnCreated() override { Settle(); }
    void OnTransformChanged(TransformChange change, const SceneObject& source) override;

private:
    struct Frame {
        Vector2 Min, Max, Pivot;
    };

    Frame Preset() const;
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    Vector2 MarginShift() const;
    void Reframe(const Frame& frame);
    void SettleSubtree();

    Anchor _anchor = Anchor::Center;
    std::optional<Vector2> _anchorMin, _anchorMax, _pivot;  // each overrides the preset
    Vector2 _position{0, 0};
    Vector2 _size{0, 0};  // counts only along axes that are not stretched
    Insets _margins{0, 0, 0, 0};
    std::optional<Vector2> _settledAt;  // where the transform was last seen
    Vector2 _lastPlacement{Infinity};
    ENGINE_FIELDS(UiRect, Component, _anchor, _anchorMin, _anchorMax, _pivot, _position, _size, _margins)
};

}  // namespace engine
