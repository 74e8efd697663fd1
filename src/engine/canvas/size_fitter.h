#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/layout_source.h"

namespace engine {

enum class FitMode { None, Minimum, Preferred };
ENGINE_ENUM(FitMode, None, Minimum, Preferred)

/// Sizes its rectangle to the label or layout on the same object.
class SizeFitter : public CanvasElement {
public:
    FitMode Mode(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    void Fit(int axis);

protected:
    /// The length for an axis whose mode is not `None`.
    virtual float Choose(int axis, const LayoutSizes& sizes) const;

private:
    FitMode _horizontal = FitMode::None;
    FitMode _vertical = FitMode::None;
    ENGINE_FIELDS(SizeFitter, CanvasElement, _horizontal, _vertical)
};

}  // namespace engine
