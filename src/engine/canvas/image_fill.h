#pragma once

#include <span>
#include <vector>

#include "engine/render/vertex.h"

namespace engine {

/// Which part of an image a fill amount reveals. The round ones start at twelve o'clock.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// The parts of `quads` that lie in the first `amount` of `area`, again as quads.
std::vector<Vertex> CutToFill(std::span<const Vertex> quads, const Rect& area, ImageFill fill, float amount);

}  // namespace engine
