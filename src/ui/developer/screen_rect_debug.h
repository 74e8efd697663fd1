#pragma once

#include "engine/render/renderer.h"

namespace ui {

/// Draws a red line, over everything, around where its object's rectangle is on the screen.
class ScreenRectDebug final : public engine::Renderer {
public:
    bool ShowsOn(const engine::Camera* camera) const override { return !camera; }
    void Draw(engine::Batcher& batcher) override;

private:
    engine::Rect PixelsCovered() const;

    ENGINE_FIELDS(ScreenRectDebug, engine::Renderer)
};

}  // namespace ui
