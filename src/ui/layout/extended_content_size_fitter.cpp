/*
 * Caps the base fitter's choice for an axis, then raises it to the content's minimum: choice 300,
 * cap 100 and minimum 120 give 120.
 */
#include "ui/layout/extended_content_size_fitter.h"

#include "engine/core/register.h"

namespace ui {

ENGINE_REGISTER(ExtendedContentSizeFitter)

float ExtendedContentSizeFitter::Choose(int axis, const engine::LayoutSizes& sizes) const {
    return std::max(sizes.Min, std::min(SizeFitter::Choose(axis, sizes), axis == 0 ? _maxWidth : _maxHeight));
}

}  // namespace ui
