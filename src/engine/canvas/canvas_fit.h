#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Scales a screen canvas so that the size it was designed for just fits the screen. Whatever room is left over along
/// one axis is added to the canvas.
class CanvasFit final : public Component {
public:
    Vector2 ReferenceSize() const { return _referenceSize; }
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

private:
    Vector2 _referenceSize{1080, 1920};
    ENGINE_FIELDS(CanvasFit, Component, _referenceSize)
};

}  // namespace engine
