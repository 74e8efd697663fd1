/*
 * Computes where a rectangle lies from its anchors, pivot, size and margins, and keeps the
 * object's transform in step. Settle writes the anchor point plus the anchored position into the
 * local position; OnTransformChanged runs the same sum backwards when something else moved the
 * object, and `_settledAt` tells the two apart. Sizes and anchor points are worked out on request
 * from the parent's rectangle, so a changed size or parent must be followed by settling the
 * subtree, while a changed position needs only Settle.
 */
#include "engine/canvas/ui_rect.h"

#include "engine/canvas/tree_search.h"
#include "engine/core/register.h"
#include "engine/text/alignment.h"

namespace engine {
namespace {

std::array<Vector3, 4> CornersOf(const Rect& rect) {
    const Vector2 min = rect.Min(), max = rect.Max();
    return {{{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}};
}

/// Takes a point from one node's space to another's. It stops at an ancestor, because a canvas may stand so far from
/// the origin that the way through the world would blur the result.
Vector3 Carry(Vector3 point, const SceneObject* from, const SceneObject& to) {
    for (; from && from != &to; from = from->Parent()) {
        point = from->LocalPosition() + from->LocalRotation() * (from->LocalScale() * point);
    }
    // A null `from` means the climb passed the root, so the point is now in world space.
    return from ? point : to.InverseTransformPoint(point);
}

}  // namespace

ENGINE_REGISTER(UiRect)

UiRect::Frame UiRect::Preset() const {
    switch (_anchor) {
        case Anchor::Fill:
            return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
        case Anchor::TopEdge:
            return {{0, 1}, {1, 1}, {0.5f, 1}};
        case Anchor::BottomEdge:
            return {{0, 0}, {1, 0}, {0.5f, 0}};
        case Anchor::LeftEdge:
            return {{0, 0}, {0, 1}, {0, 0.5f}};
        case Anchor::RightEdge:
            return {{1, 0}, {1, 1}, {1, 0.5f}};
        case Anchor::Across:
            return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};
        case Anchor::Down:
            return {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}};
        default:
            break;
    }
    // The nine points are converted by number, so their order in Anchor has to match Alignment.
    const Vector2 point = PointOf(static_cast<Alignment>(_anchor));
    return {point, point, point};
}

Vector2 UiRect::AnchorMin() const {
    return _anchorMin ? *_anchorMin : Preset().Min;
}

Vector2 UiRect::AnchorMax() const {
    return _anchorMax ? *_anchorMax : Preset().Max;
}

Vector2 UiRect::Pivot() const {
    return _pivot ? *_pivot : Preset().Pivot;
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    Reframe({min, max, Pivot()});
}

void UiRect::SetPivot(Vector2 pivot) {
    Reframe({AnchorMin(), AnchorMax(), pivot});
}

void UiRect::Reframe(const Frame& frame) {
    if (frame.Min == AnchorMin() && frame.Max == AnchorMax() && frame.Pivot == Pivot()) return;
    // Both getters depend on the anchors and pivot, so they are read before the overrides change.
    const Vector2 position = AnchoredPosition(), delta = SizeDelta();
    _anchorMin = frame.Min;
    _anchorMax = frame.Max;
    _pivot = frame.Pivot;
    _position = position - MarginShift();
    ForgetPlacement();
    SetSizeDelta(delta);
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    _position = position - MarginShift();
    Settle();
}

Vector2 UiRect::SizeDelta() const {
    return _size * Vector2(glm::equal(AnchorMin(), AnchorMax())) - TotalInsets(_margins);
}

void UiRect::SetSizeDelta(Vector2 delta) {
    const Vector2 position = AnchoredPosition();
    // A stretched axis has no size of its own, so there the delta is kept as margins.
    const Vector2 stretched(glm::notEqual(AnchorMin(), AnchorMax()));
    // A delta of -20 on a stretched axis becomes a margin of 10 on each side, from which SizeDelta
    // gets 0 - 20 again. On other axes the margin is zero.
    const Vector2 margin = -delta * stretched / 2.f;
    _size = delta;
    _margins = {margin.x, margin.y, margin.x, margin.y};
    _position = position - MarginShift();
    SettleSubtree();
}

Vector2 UiRect::Size() const {
    const Vector2 span = AnchorMax() - AnchorMin();
    // With a parent 200 wide, anchors at 0 and 1 and a delta of -20, the width is 180. Coinciding
    // anchors spare the walk up the parents.
    return span == Vector2(0) ? SizeDelta() : SizeDelta() + span * ParentRect().Size();
}

void UiRect::SetSize(Vector2 size) {
    const Vector2 delta = size - (AnchorMax() - AnchorMin()) * ParentRect().Size();
    if (Length(delta - SizeDelta()) > 1e-3f) SetSizeDelta(delta);
}

void UiRect::SetSize(int axis, float length) {
    Vector2 size = Size();
    size[axis] = length;
    SetSize(size);
}

Rect UiRect::LocalRect() const {
    const Vector2 size = Size();
    return Rect::FromCorners(-size * Pivot(), size * (1.f - Pivot()));
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
    std::array<Vector3, 4> corners = CornersOf(LocalRect());
    for (Vector3& corner : corners) corner = Node().TransformPoint(corner);
    return corners;
}

Rect UiRect::RectIn(const SceneObject& space) const {
    Vector2 min(Infinity), max(-Infinity);
    for (const Vector3& corner : CornersOf(LocalRect())) {
        const Vector2 point = ToVector2(Carry(corner, &Node(), space));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

void UiRect::PlaceFromTopLeft(int axis, float offset) {
    if (std::abs(offset - _lastPlacement[axis]) < 1e-3f && AnchorMin() == Vector2(0, 1)) return;
    // Read before the anchors change: a 200 wide fill with no delta would otherwise shrink to 0 at
    // a point.
    const Vector2 size = Size();
    SetAnchors({0, 1}, {0, 1});
    SetSize(size);
    Vector2 position = AnchoredPosition();
    position[axis] = axis == 0 ? offset : -offset;
    SetAnchoredPosition(position);
    // Comes last, since SetAnchors may just have forgotten both axes. When the second axis is
    // placed the anchors already match, so the first keeps its record.
    _lastPlacement[axis] = offset;
}

void UiRect::Settle() {
    const Vector3 local = Node().LocalPosition();
    // Recorded before the transform moves, so that OnTransformChanged does not take this move for
    // one from outside.
    _settledAt = AnchorPoint() + AnchoredPosition();
    if (_settledAt != ToVector2(local)) Node().SetLocalPosition(ToVector3(*_settledAt, local.z));
}

void UiRect::SettleSubtree() {
    Settle();
    for (SceneObject* const child : Node().Children()) {
        // A child without an enabled UiRect ends the descent; rectangles below it see an empty
        // parent and do not depend on this one.
        if (UiRect* const rect = FindEnabled<UiRect>(*child)) rect->SettleSubtree();
    }
}

void UiRect::OnTransformChanged(TransformChange change, const SceneObject& source) {
    if (&source != &Node()) return;
    const Vector2 local = ToVector2(source.LocalPosition());
    // A change of parent moves the local position only when the world pose was kept; else the anchored one stays.
    const bool moved = _settledAt != local && (_settledAt || change == TransformChange::Position);
    if (moved) {
        // After a change of parent, AnchorPoint already refers to the new one, so the settling
        // below leaves a moved object where it is.
        _position = local - AnchorPoint() - MarginShift();
        _settledAt = local;
    }
    if (change != TransformChange::Parent) return;
    ForgetPlacement();
    SettleSubtree();
}

Rect UiRect::ParentRect() const {
    const auto parent = Node().Parent();
    const UiRect* const rect = parent ? FindEnabled<UiRect>(*parent) : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vector2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

Vector2 UiRect::MarginShift() const {
    // Margins of 10 on the lower side and 30 on the upper with pivot 0.5 give 10 - 40 * 0.5 = -10:
    // in a parent of 200 the rectangle spans 10 to 170, and its middle is 90, not 100.
    return LowerInsets(_margins) - TotalInsets(_margins) * Pivot();
}

}  // namespace engine
