#pragma once

#include "engine/canvas/canvas_element.h"

namespace engine {

/// Cuts everything on and below its object to its rectangle, for drawing and for the pointer alike.
class ClipMask final : public CanvasElement {
public:
    void Modify(Paint& paint) const override;

private:
    ENGINE_FIELDS(ClipMask, CanvasElement)
};

}  // namespace engine
