#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws the `Label` of its object among the sprites of the world, without a canvas.
class TextRenderer final : public Renderer {
public:
    void Draw(Batcher& batcher) override;

private:
    ENGINE_FIELDS(TextRenderer, Renderer)
};

}  // namespace engine
