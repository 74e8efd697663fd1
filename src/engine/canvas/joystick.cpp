/*
 * Turns pointer events into a stick value and moves the handle to match. A press claims the
 * finger, drags of that finger update the value, and its release or the disabling of the component
 * ends in Release. Subscribers are told after the state has changed, so they can read the new
 * direction at once.
 */
#include "engine/canvas/joystick.h"

#include "engine/canvas/pointer_router.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/log.h"
#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(Joystick)

Vector2 Joystick::Direction() const {
    // The sine of 22.5 degrees: snapping both axes gives eight equal sectors.
    constexpr float SnapFrom = 0.3827f;
    // A value of (0.9, 0.3) has the unit (0.95, 0.32) and snaps to (1, 0). An axis that does not
    // snap keeps its raw strength.
    const Vector2 unit = Normalized(_value);
    const auto snapped = [](float share) { return std::abs(share) > SnapFrom ? Sign(share) : 0.f; };
    return {_snapX ? snapped(unit.x) : _value.x, _snapY ? snapped(unit.y) : _value.y};
}

void Joystick::Subscribe(Ref<IInputSubscriber> subscriber) {
    if (std::ranges::find(_subscribers, subscriber) == _subscribers.end()) _subscribers.push_back(subscriber);
}

void Joystick::Unsubscribe(Ref<IInputSubscriber> subscriber) {
    std::erase(_subscribers, subscriber);
}

void Joystick::OnStarted() {
    Background().SetPivot({0.5f, 0.5f});
    _handle->SetAnchoredPosition({0, 0});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _finger = event.PointerId;
    // The finger has to be set first, as OnDrag ignores all others.
    OnDrag(event);
    Notify(&IInputSubscriber::OnInputStarted);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // Less than a pixel is rounding in the way from screen to canvas, not steering.
    constexpr float SmallestOffset = 1.f;
    const auto point = ScreenToLocal(Background().Node(), event.Position);
    if (!point || _finger != event.PointerId) return;
    const Rect area = Background().LocalRect();
    // At least 1, so that an empty background does not cause a division by zero.
    const Vector2 radius = glm::max(area.Size() / 2.f, 1.f);
    Vector2 offset = *point - area.Center();
    if (_axes == JoystickAxes::Horizontal) offset.y = 0;
    if (_axes == JoystickAxes::Vertical) offset.x = 0;
    // The axis lock comes before this test, so movement along a locked axis cannot leave the dead
    // zone.
    const bool steers = Length(offset) > SmallestOffset && Length(offset / radius) > _deadZone;
    _value = steers ? ClampLength(offset / radius, 1) : Vector2(0);
    _handle->SetAnchoredPosition(_value * radius * _handleRange);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_finger == event.PointerId) Release();
}

void Joystick::OnDisabled() {
    if (_finger) Release();
}

void Joystick::Release() {
    _finger.reset();
    _value = {0, 0};
    if (_handle) _handle->SetAnchoredPosition({0, 0});
    Notify(&IInputSubscriber::OnInputFinished);
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPoint) const {
    const Vector2 now = ToVector2(Background().Node().LocalPosition());
    const Vector2 point = ScreenToLocal(*Background().Node().Parent(), screenPoint).value_or(now);
    // Both points are in the parent's space, so their difference is the move needed. A point that
    // cannot be converted leaves the position as it is.
    return Background().AnchoredPosition() + point - now;
}

void Joystick::Notify(void (IInputSubscriber::*event)()) {
    // Walks a copy, since a subscriber may subscribe or unsubscribe while it is being told.
    for (const Ref<IInputSubscriber>& subscriber : std::vector(_subscribers)) {
        if (subscriber) RunLogged([&] { (*subscriber.*event)(); });
    }
}

}  // namespace engine
