#pragma once

#include <memory>
#include <span>

#include "engine/render/renderer.h"

namespace engine {

struct Sprite;

/// What lines and trails share: a band along some points that faces the viewer. Its widths are in world units, and its
/// sprite, if it has one, is stretched along it with the left edge at the first point.
class RibbonRenderer : public Renderer {
public:
    float StartWidth() const { return _width; }
    float EndWidth() const { return _endWidth.value_or(_width); }
    void SetWidths(float start, float end);
    Color StartColor() const { return _color; }
    Color EndColor() const { return _endColor.value_or(_color); }
    void SetColors(Color start, Color end);

    Bounds WorldBounds() const final;
    void Draw(Batcher& batcher) final;

protected:
    /// Valid until the next call.
    virtual std::span<const Vector3> WorldPoints() const = 0;

private:
    std::shared_ptr<const Sprite> _sprite;
    float _width = 0.1f;
    std::optional<float> _endWidth;
    Color _color;
    std::optional<Color> _endColor;
    ENGINE_FIELDS(RibbonRenderer, Renderer, _sprite, _width, _endWidth, _color, _endColor)
};

}  // namespace engine
