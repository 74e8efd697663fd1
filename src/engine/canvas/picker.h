#pragma once

#include <compare>

#include "engine/core/math.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Offers the pointer the objects of one view. Where several pickers have something, the one drawn last wins.
class Picker : public Component {
public:
    /// The topmost object under a screen point, among all enabled pickers.
    static Ref<SceneObject> PickTopmost(Vector2 screenPoint);
    /// Whether the pointer went down in this frame on anything but the node and what is below it.
    static bool PressedOutside(const SceneObject& node);

    void OnEnabled() override { _roster.Join(*this); }
    void OnDisabled() override { _roster.Leave(); }

protected:
    /// A place in the drawing order.
    struct Rank {
        int CameraDepth = 0;
        int Layer = 0;
        int Order = 0;
        std::uint64_t Serial = 0;

        auto operator<=>(const Rank&) const = default;
    };

    virtual Ref<SceneObject> Pick(Vector2 screenPoint) const = 0;
    virtual Rank DrawingRank() const = 0;

private:
    Roster<Picker> _roster;
    ENGINE_FIELDS(Picker, Component)
};

/// Lets the pointer hit the graphics of the canvas on the same object.
class CanvasPicker final : public Picker {
private:
    Ref<SceneObject> Pick(Vector2 screenPoint) const override;
    Rank DrawingRank() const override;

    ENGINE_FIELDS(CanvasPicker, Picker)
};

/// Lets the pointer hit the pick boxes that the camera on the same object sees.
class CameraPicker final : public Picker {
private:
    Ref<SceneObject> Pick(Vector2 screenPoint) const override;
    Rank DrawingRank() const override;

    LayerMask _layers = LayerMask::Everything();
    ENGINE_FIELDS(CameraPicker, Picker, _layers)
};

}  // namespace engine
