/*
 * Replaces each size for which the hint holds zero or more, then raises the preferred size to at
 * least the minimum.
 */
#include "engine/canvas/layout_hint.h"
#include "engine/core/register.h"

namespace engine {

ENGINE_REGISTER(LayoutHint)

void LayoutHint::Overrule(int axis, LayoutSizes& sizes) const {
    if (_min[axis] >= 0) sizes.Min = _min[axis];
    if (_preferred[axis] >= 0) sizes.Preferred = _preferred[axis];
    if (_flexible[axis] >= 0) sizes.Flexible = _flexible[axis];
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
}

}  // namespace engine
