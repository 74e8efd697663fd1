/*
 * Measures the rectangle's layout along one axis and sets its length there to the minimum or
 * preferred size, unless the axis has mode None.
 */
#include "engine/canvas/size_fitter.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"

namespace engine {

ENGINE_REGISTER(SizeFitter)

void SizeFitter::Fit(int axis) {
    if (Mode(axis) == FitMode::None) return;
    UiRect().SetSize(axis, Choose(axis, MeasureLayout(UiRect(), axis).value_or(LayoutSizes{})));
}

float SizeFitter::Choose(int axis, const LayoutSizes& sizes) const {
    return Mode(axis) == FitMode::Minimum ? sizes.Min : sizes.Preferred;
}

}  // namespace engine
