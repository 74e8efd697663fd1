#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class UiRect;

/// What a node of the canvas inherits from the nodes above it.
struct Paint {
    Color Tint;
    /// In the world's x and y.
    std::optional<Rect> Clip;
    /// Applied in world space after the node's own transform. It moves the picture, not the touch area.
    std::optional<Matrix4> Distortion;
    bool BlocksPointer = true;
};

/// A component that lives in a rectangle and may change how its node and all below it are painted.
class CanvasElement : public Component {
public:
    /// Throws when the object has none.
    engine::UiRect& UiRect() const;
    virtual void Modify(Paint&) const {}

private:
    ENGINE_FIELDS(CanvasElement, Component)
};

}  // namespace engine
