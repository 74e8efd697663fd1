#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class SceneObject;

/// One finger, or the mouse, at the moment of an event. Positions are screen pixels.
struct PointerEvent {
    int PointerId = 0;
    Vector2 Position{0, 0};
    /// Since the last frame.
    Vector2 Delta{0, 0};
    Vector2 PressPosition{0, 0};
    /// Notches, positive away from the user.
    float Wheel = 0.f;
    bool IsDragging = false;
    /// What lies under the pointer.
    Ref<SceneObject> Target;
    /// The object that gets this press's drag events, if any does.
    Ref<SceneObject> Dragged;
};

// A component takes part in pointer input by implementing some of these. An event starts at the object that was hit
// and climbs to the first one that listens for its kind; all of that object's enabled listeners get it.

class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever and however it ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the release, if that was over the pressed object and no drag came between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

class DragListener {
public:
    /// Whether the first motion starts the drag, without waiting for the router's threshold.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

/// Unlike the others, these events reach every listener from the object that was hit up to the root.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverListener() = default;
};

class WheelListener {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelListener() = default;
};

}  // namespace engine
