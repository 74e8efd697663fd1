/*
 * Keeps input in two halves: what has been posted since the last frame, and what the current frame
 * shows. The Post functions only add to the first half, and BeginFrame() moves it into the second,
 * so the answers to polling hold still within a frame. Touch events pass through Apply() in order
 * and may stay queued for later frames, whereas wheel, text and keys are handed over whole.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct InputState {
    std::vector<Touch> Touches;
    Vector2 LastPosition{};
    float Wheel = 0.f;
    std::string Text;
    std::vector<Key> ReleasedKeys;
    bool MultiTouch = true;

    std::vector<TouchEvent> PostedEvents;
    float PostedWheel = 0.f;
    std::string PostedText;
    std::vector<Key> PostedKeys;
};

InputState state;

/// Gives false for an event that must wait a frame, because it would hide a beginning or an end from those who poll.
bool Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(state.Touches, event.Id, &Touch::Id);
    const bool isDown = touch != state.Touches.end();
    if (event.What == TouchEvent::Kind::Down) {
        // A new finger waits until the ended one is erased. PointerPressed() looks only at the
        // oldest touch, so it would miss a finger that began behind an ended one.
        if (std::ranges::any_of(state.Touches, &Touch::IsOver)) return false;
        if (!isDown && (state.MultiTouch || state.Touches.empty())) {
            state.Touches.push_back({event.Id, TouchPhase::Began, event.Position});
        }
    } else if (isDown && !touch->IsOver()) {
        // A touch that began in this frame keeps that phase until the next one, so even a move has
        // to wait.
        if (touch->Phase == TouchPhase::Began) return false;
        if (event.What == TouchEvent::Kind::Cancel) {
            touch->Phase = TouchPhase::Canceled;
            return true;
        }
        touch->Phase = event.What == TouchEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Moved;
        // Several moves in one frame add up: from x = 0 to 3 and then to 5 gives a Delta of 5.
        touch->Delta += event.Position - touch->Position;
        touch->Position = event.Position;
    }
    // Also reached by events of fingers that are not down, such as a mouse moving with no button
    // held. A cancel tells nothing new about the position.
    if (event.What != TouchEvent::Kind::Cancel) state.LastPosition = event.Position;
    return true;
}

const Touch* Primary() {
    return state.Touches.empty() ? nullptr : &state.Touches.front();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return state.Touches;
}

Vector2 Input::PointerPosition() {
    return Primary() ? Primary()->Position : state.LastPosition;
}

bool Input::PointerPressed() {
    return Primary() && Primary()->Phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return Primary() && !Primary()->IsOver();
}

bool Input::PointerReleased() {
    return Primary() && Primary()->IsOver();
}

float Input::Wheel() {
    return state.Wheel;
}

const std::string& Input::TypedText() {
    return state.Text;
}

bool Input::KeyReleased(Key key) {
    return std::ranges::find(state.ReleasedKeys, key) != state.ReleasedKeys.end();
}

void Input::SetMultiTouchEnabled(bool enabled) {
    state.MultiTouch = enabled;
}

bool Input::MultiTouchEnabled() {
    return state.MultiTouch;
}

void Input::Post(const TouchEvent& event) {
    state.PostedEvents.push_back(event);
}

void Input::PostWheel(float notches) {
    state.PostedWheel += notches;
}

void Input::PostText(std::string_view text) {
    state.PostedText += text;
}

void Input::PostKeyRelease(Key key) {
    state.PostedKeys.push_back(key);
}

void Input::CancelTouches() {
    // Events still queued are dropped, so a finger whose Down was waiting never appears. Touches
    // already shown get a Cancel, which takes effect from the next BeginFrame() on.
    state.PostedEvents.clear();
    for (const Touch& touch : state.Touches) Post({TouchEvent::Kind::Cancel, touch.Position, touch.Id});
}

void Input::BeginFrame() {
    // Ended touches stay visible for the whole frame in which they ended and go only now.
    std::erase_if(state.Touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    // Stops at the first event that must wait, and keeps it and all later ones in order. Down, Up,
    // Down posted together take three frames: began, ended, began again.
    auto next = state.PostedEvents.begin();
    while (next != state.PostedEvents.end() && Apply(*next)) ++next;
    state.PostedEvents.erase(state.PostedEvents.begin(), next);
    state.Wheel = std::exchange(state.PostedWheel, 0.f);
    state.Text = std::exchange(state.PostedText, {});
    state.ReleasedKeys = std::exchange(state.PostedKeys, {});
}

void Input::Reset() {
    state = {};
}

}  // namespace engine
