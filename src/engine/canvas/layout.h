#pragma once

#include <optional>

#include "engine/canvas/layout_source.h"

namespace engine {

class SceneObject;
class UiRect;

/// What a rectangle's label, layout and hint ask for; nothing when it has none of them.
std::optional<LayoutSizes> MeasureLayout(const UiRect& rect, int axis);

/// Sizes and places the node and all active nodes below it: first every width, then every height.
void LayOutSubtree(SceneObject& root);

/// The same at once and from scratch: children that something has moved are put back, and those about to be
/// destroyed leave no gap.
void RebuildLayout(UiRect& root);

}  // namespace engine
