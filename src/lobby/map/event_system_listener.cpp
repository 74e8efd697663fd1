/*
 * Passes pointer events down a chain of listeners. The handlers here hand the event, unchanged and
 * within the same call, to the same handler of `childListener`, or drop it when none is set. An
 * override that does not call the version here ends the chain at itself, and a chain must not lead
 * back to its start, or the calls never end.
 */
#include "lobby/map/event_system_listener.h"

#include "engine/core/register.h"

namespace lobby {

ENGINE_REGISTER(EventSystemListener)

void EventSystemListener::OnPointerClick(const engine::PointerEvent& event) {
    if (childListener) childListener->OnPointerClick(event);
}

void EventSystemListener::OnPointerDown(const engine::PointerEvent& event) {
    if (childListener) childListener->OnPointerDown(event);
}

void EventSystemListener::OnPointerUp(const engine::PointerEvent& event) {
    if (childListener) childListener->OnPointerUp(event);
}

void EventSystemListener::OnPointerEnter(const engine::PointerEvent& event) {
    if (childListener) childListener->OnPointerEnter(event);
}

void EventSystemListener::OnPointerExit(const engine::PointerEvent& event) {
    if (childListener) childListener->OnPointerExit(event);
}

void EventSystemListener::OnDrag(const engine::PointerEvent& event) {
    if (childListener) childListener->OnDrag(event);
}

void EventSystemListener::OnWheel(const engine::PointerEvent& event) {
    if (childListener) childListener->OnWheel(event);
}

}  // namespace lobby
