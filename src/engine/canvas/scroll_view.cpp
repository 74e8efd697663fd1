/*
 * Drag events place the content by the finger's position, and OnLateUpdate measures its speed
 * meanwhile. Once the finger is gone, Glide spends that speed and pulls the content back into
 * Travel, the range of anchored positions that dragging, wheel and gliding all share. At most one
 * finger owns the view at a time.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/pointer_router.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/clock.h"
#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float GlideFriction = 2.5f;
constexpr float OvershootFriction = 30.f;
constexpr float SpringRate = 14.f;
constexpr float VelocitySmoothing = 20.f;

constexpr float RestingSpeed = 5.f;
constexpr float RestingDistance = 0.1f;
/// How much of the finger's motion the content follows just past an end.
constexpr float Give = 0.55f;

Vector2 Nearest(const Rect& travel, Vector2 position) {
    return glm::clamp(position, travel.Min(), travel.Max());
}

}  // namespace

ENGINE_REGISTER(ScrollView)

UiRect& ScrollView::Viewport() const {
    return _viewport ? *_viewport : UiRect();
}

// On each axis slack or hidden is zero. Content 300 high with its bottom and its anchored position
// both at -50, in a view from 0 to 100, may travel from -200, where the tops meet, to 0, where the
// bottoms meet. Content that fits gets a single position, with the slack shared out by its pivot.
Rect ScrollView::Travel() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->RectIn(Viewport().Node());
    const Vector2 slack = glm::max(view.Size() - content.Size(), 0.f);
    const Vector2 hidden = glm::max(content.Size() - view.Size(), 0.f);
    const Vector2 max = _content->AnchoredPosition() + view.Min() + slack * _content->Pivot() - content.Min();
    return Rect::FromCorners(max - hidden, max);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vector2 moved = travel.Max() - _content->AnchoredPosition();
    return {travel.width > RestingDistance ? moved.x / travel.width : 0,
            travel.height > RestingDistance ? moved.y / travel.height : 0};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    for (const int axis : {0, 1}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    LayOutSubtree(Node());  // the rows may have been added in this very frame
    const Rect travel = Travel();
    Vector2 target = _content->AnchoredPosition();
    target[axis] = travel.Max()[axis] - position * travel.Size()[axis];
    _content->SetAnchoredPosition(target);
    _velocity[axis] = 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    // Grips where the finger was a frame ago, so the OnDrag that follows carries this frame's
    // motion and the content does not jump by the whole threshold.
    const auto point = ScreenToLocal(Viewport().Node(), event.Position - event.Delta);
    if (!point || _finger) return;
    _finger = event.PointerId;
    _lastPosition = _content->AnchoredPosition();
    _grip = _lastPosition - *point;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto point = ScreenToLocal(Viewport().Node(), event.Position);
    if (!point || _finger != event.PointerId) return;
    const Vector2 wanted = *point + _grip;
    const Vector2 inside = Nearest(Travel(), wanted);
    const Vector2 pull = (wanted - inside) * Give;
    // The stretch levels off below the viewport's size: 100 past the end of a view 550 high gives
    // a pull of 55 and a stretch of 50.
    const Vector2 stretch = pull / (1.f + glm::abs(pull) / glm::max(Viewport().Size(), 1.f));
    _content->SetAnchoredPosition(glm::mix(_content->AnchoredPosition(), inside + stretch, Axes()));
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (_finger == event.PointerId) _finger.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const Vector2 step = (_vertical ? Vector2(0, -1) : Vector2(1, 0)) * event.Wheel * _sensitivity;
    const Vector2 position = _content->AnchoredPosition();
    _content->SetAnchoredPosition(glm::mix(position, Nearest(Travel(), position + step), Axes()));
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Clock::UnscaledDelta();
    if (!_content || seconds < 1e-5f) return;
    if (!_finger) return Glide(seconds);
    const Vector2 position = _content->AnchoredPosition();
    // Old speed fades by elapsed time, not by frames, so a finger that rests before lifting leaves
    // little to glide on.
    _velocity = Lerp((position - _lastPosition) / seconds, _velocity, std::exp(-VelocitySmoothing * seconds));
    _lastPosition = position;
}

void ScrollView::Glide(float seconds) {
    const Vector2 start = _content->AnchoredPosition();
    Vector2 position = start + _velocity * Axes() * seconds;
    const Vector2 inside = Nearest(Travel(), position);
    for (const int axis : {0, 1}) {
        const float overshoot = position[axis] - inside[axis];
        const bool outside = std::abs(overshoot) > RestingDistance;
        // Closes the same share of the gap in equal times: an overshoot of 20 is about 10 after
        // 0.05 s.
        if (outside && Axes()[axis] > 0) position[axis] = inside[axis] + overshoot * std::exp(-SpringRate * seconds);
        _velocity[axis] *= std::exp(-(outside ? OvershootFriction : GlideFriction) * seconds);
    }
    if (Length(_velocity) < RestingSpeed) StopMovement();
    if (position != start) _content->SetAnchoredPosition(position);
}

void ScrollView::OnDisabled() {
    // OnDragEnd does not reach a disabled view, and a finger left here would make OnDragBegin
    // refuse the next drag.
    _finger.reset();
    StopMovement();
}

}  // namespace engine
