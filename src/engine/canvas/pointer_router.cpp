/*
 * Once a frame the newest enabled router polls the input and turns it into listener calls. The
 * pointer's position yields hover and wheel events, while each touch gets a press record that
 * Begin creates, Follow updates, Move may turn into a drag and End releases. A press keeps the
 * listeners chosen at its landing, wherever the finger goes later. Handlers may disable the router
 * or change the scene, so loops run on copies and state is checked again after events.
 */
#include "engine/canvas/pointer_router.h"

#include <boost/container/small_vector.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/picker.h"
#include "engine/canvas/tree_search.h"
#include "engine/core/log.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The enabled routers, of which the newest gets the input at the start of each frame.
struct Routers {
    Routers() { World::AddSystem(Phase::Input, &PointerRouter::RouteInput); }

    // Raw pointers hold here because OnDisabled takes each router out again.
    std::vector<PointerRouter*> Enabled;
};

/// The first object from `start` upward that has such a listener.
template <class Listener>
Ref<SceneObject> ListenerAbove(const Ref<SceneObject>& start) {
    for (SceneObject* node = start.Get(); node; node = node->Parent()) {
        if (FindEnabled<Listener>(*node)) return node;
    }
    return {};
}

// The listeners are gathered before the first call, since a handler may add, remove or disable
// components while the loop runs. Each is checked again just before its turn, so one that an
// earlier handler disabled gets nothing.
template <class Listener>
void Send(const Ref<SceneObject>& object, void (Listener::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    boost::container::small_vector<Ref<Component>, 8> listeners;
    ForEachEnabled<Component>(*object, [&](Component& component) { listeners.emplace_back(&component); });
    for (const Ref<Component>& component : listeners) {
        auto* const listener = dynamic_cast<Listener*>(component.Get());
        if (listener && component->IsActiveAndEnabled()) RunLogged([&] { (listener->*handler)(event); });
    }
}

bool DragsAtOnce(const SceneObject& object) {
    const DragListener* const listener = FindEnabled<DragListener>(object);
    return listener && listener->DragsAtOnce();
}

}  // namespace

ENGINE_REGISTER(PointerRouter)

Ref<PointerRouter> PointerRouter::Current() {
    const auto& routers = Service<Routers>().Enabled;
    return routers.empty() ? nullptr : routers.back();
}

void PointerRouter::RouteInput() {
    if (const Ref<PointerRouter> router = Current()) router->Route();
}

bool PointerRouter::IsPointerOverObject() const {
    return static_cast<bool>(Picker::PickTopmost(Input::PointerPosition()));
}

bool PointerRouter::IsPointerOverObject(int touchId) const {
    const auto touch = std::ranges::find(Input::Touches(), touchId, &Touch::Id);
    return touch != Input::Touches().end() && Picker::PickTopmost(touch->Position);
}

void PointerRouter::OnEnabled() {
    Service<Routers>().Enabled.push_back(this);
}

// Leaves the list first, so handlers called from here already see another router, or none, as
// current. The presses are moved out before they end, so a nested call finds none to end twice.
// The empty hover event sends the exits.
void PointerRouter::OnDisabled() {
    std::erase(Service<Routers>().Enabled, this);
    for (const auto& press : std::exchange(_presses, {})) End(*press, false);
    Hover({});
}

void PointerRouter::Route() {
    const Vector2 position = Input::PointerPosition();
    // Picking visits every graphic, so it is not repeated for a pointer at rest.
    if (position != _hoverPosition || Input::PointerPressed() || Input::Wheel() != 0) {
        const PointerEvent event{.Position = position,
                                 .Delta = position - _hoverPosition,
                                 .Wheel = Input::Wheel(),
                                 .Target = Picker::PickTopmost(position)};
        _hoverPosition = position;
        Hover(event);
        if (event.Wheel != 0) Send(ListenerAbove<WheelListener>(event.Target), &WheelListener::OnWheel, event);
    }
    for (const Touch& touch : Input::Touches()) {
        // A handler that disabled the router has already had all presses ended, so the remaining
        // touches must not start new ones.
        if (!IsActiveAndEnabled()) return;
        touch.Phase == TouchPhase::Began ? Begin(touch) : Follow(touch);
    }
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<SceneObject> target = Picker::PickTopmost(touch.Position);
    // The local copy keeps the press alive if OnPointerDown disables the router, which empties the
    // list.
    const auto press = _presses.emplace_back(std::make_shared<Press>());
    press->Event = {.PointerId = touch.Id,
                    .Position = touch.Position,
                    .PressPosition = touch.Position,
                    .Target = target,
                    .Dragged = ListenerAbove<DragListener>(target)};
    press->Pressed = ListenerAbove<PressListener>(target);
    Send(press->Pressed, &PressListener::OnPointerDown, press->Event);
}

void PointerRouter::Follow(const Touch& touch) {
    const auto found = std::ranges::find(_presses, touch.Id, [](const auto& press) { return press->Event.PointerId; });
    if (found == _presses.end()) return;
    const std::shared_ptr<Press> press = *found;
    PointerEvent& event = press->Event;
    event.Delta = touch.Position - event.Position;
    event.Position = touch.Position;
    const bool moved = event.Delta != Vector2(0);
    // A lifting finger is picked for even at rest, because the scene may have moved under it and
    // End compares the target for the click.
    if (moved || touch.IsOver()) event.Target = Picker::PickTopmost(touch.Position);
    if (moved && event.Dragged) Move(*press);
    // Nothing is erased if a handler in Move disabled the router, and then End has run already.
    if (touch.IsOver() && std::erase(_presses, press) > 0) End(*press, touch.Phase == TouchPhase::Ended);
}

void PointerRouter::Move(Press& press) const {
    PointerEvent& event = press.Event;
    if (!event.IsDragging) {
        // Measured straight from the landing point: with a threshold of 10, a press that is 6
        // across and 8 up starts the drag.
        const bool farEnough = Length(event.Position - event.PressPosition) >= static_cast<float>(_dragThreshold);
        if (!farEnough && !DragsAtOnce(*event.Dragged)) return;
        event.IsDragging = true;
        // A button inside a list lets go as soon as the list starts to move.
        if (press.Pressed != event.Dragged) Send(std::exchange(press.Pressed, {}), &PressListener::OnPointerUp, event);
        Send(event.Dragged, &DragListener::OnDragBegin, event);
    }
    // OnDragBegin may have disabled the router, and the drag's end has then gone out already.
    if (IsActiveAndEnabled()) Send(event.Dragged, &DragListener::OnDrag, event);
}

void PointerRouter::End(const Press& press, bool mayClick) {
    const PointerEvent& event = press.Event;
    // Decided before OnPointerUp, whose handler may rearrange the objects. Comparing listeners
    // rather than targets lets a press on a button's label and a release on its edge count as a
    // click.
    const bool clicks = mayClick && !event.IsDragging && ListenerAbove<PressListener>(event.Target) == press.Pressed;
    Send(press.Pressed, &PressListener::OnPointerUp, event);
    if (clicks) Send(press.Pressed, &PressListener::OnPointerClick, event);
    if (event.IsDragging) Send(event.Dragged, &DragListener::OnDragEnd, event);
}

void PointerRouter::Hover(const PointerEvent& event) {
    using Nodes = boost::container::small_vector<Ref<SceneObject>, 16>;
    Nodes now;
    for (SceneObject* node = event.Target.Get(); node; node = node->Parent()) {
        now.emplace_back(node);
    }
    // Handlers may disable the router and so re-enter Hover, hence the copy. Going from A/B to A/C
    // exits B and enters C, and A hears nothing.
    const Nodes before(_hovered.begin(), _hovered.end());
    _hovered.assign(now.begin(), now.end());
    for (const auto& object : before) {
        if (std::ranges::find(now, object) == now.end()) Send(object, &HoverListener::OnPointerExit, event);
    }
    for (const auto& object : now) {
        if (std::ranges::find(before, object) == before.end()) Send(object, &HoverListener::OnPointerEnter, event);
    }
}

std::optional<Vector2> ScreenToLocal(const SceneObject& node, Vector2 screenPoint) {
    const Canvas* const canvas = FindEnabledUpward<Canvas>(&node);
    return canvas ? PointOnPlane(canvas->RayAt(screenPoint), node) : std::nullopt;
}

}  // namespace engine
