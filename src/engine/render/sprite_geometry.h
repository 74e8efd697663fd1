#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/vertex.h"

namespace engine {

struct Sprite;

/// How a sprite covers a rectangle.
enum class SpriteFit {
    Stretched,
    Sliced,  // the border keeps its width and the middle stretches
    Tiled,   // the border keeps its width and the middle repeats
};
ENGINE_ENUM(SpriteFit, Stretched, Sliced, Tiled)

/// Appends the quads (bottom left, top left, top right, bottom right) that cover the rectangle from `min` to `max` at
/// z = 0. `unitsPerPixel` sizes borders and tiles; `style` gives everything but position and coordinates.
void AppendSpriteQuads(std::vector<Vertex>& quads, const Sprite& sprite, SpriteFit fit, Vector2 min, Vector2 max,
                       float unitsPerPixel, const Vertex& style);

}  // namespace engine
