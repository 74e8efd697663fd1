#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {

struct Touch;

/// Turns fingers and the mouse into events for the objects under them. Disabling it switches all of that off; presses
/// under way are then released without a click.
class PointerRouter final : public Component {
public:
    /// The router enabled last, or none.
    static Ref<PointerRouter> Current();
    /// Delivers this frame's events through the current router. The frame does this before anything else.
    static void RouteInput();

    /// How many pixels a press must travel to become a drag.
    int DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

    /// Whether anything that takes the pointer lies under the primary pointer, or under a finger.
    bool IsPointerOverObject() const;
    bool IsPointerOverObject(int touchId) const;

private:
    /// A finger from its landing to its lifting.
    struct Press {
        PointerEvent Event;
        Ref<SceneObject> Pressed;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Route();
    void Follow(const Touch& touch);
    void Begin(const Touch& touch);
    void Move(Press& press) const;
    static void End(const Press& press, bool mayClick);
    void Hover(const PointerEvent& event);

    int _dragThreshold = 10;
    std::vector<std::shared_ptr<Press>> _presses;  // shared, since a listener may disable the router mid-event
    std::vector<Ref<SceneObject>> _hovered;
    Vector2 _hoverPosition{0, 0};
    ENGINE_FIELDS(PointerRouter, Component, _dragThreshold)
};

/// A screen point in the space of an object on a canvas; nothing when the object is scaled flat or is on no canvas.
std::optional<Vector2> ScreenToLocal(const SceneObject& node, Vector2 screenPoint);

}  // namespace engine
