#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite_geometry.h"

namespace engine {

/// Shows a sprite in the world, with its pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<const engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    /// Flipping mirrors the picture about its pivot and leaves the node's children alone.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    void SetFit(SpriteFit fit) { _fit = fit; }
    /// In the node's units: the sprite's own size unless another was set.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }

    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;

private:
    /// Where the sprite's bottom left and top right corners lie.
    std::pair<Vector2, Vector2> Corners() const;

    std::shared_ptr<const engine::Sprite> _sprite;
    engine::Color _color;
    bool _flipX = false;
    bool _flipY = false;
    SpriteFit _fit = SpriteFit::Stretched;
    std::optional<Vector2> _size;
    ENGINE_FIELDS(SpriteRenderer, Renderer, _sprite, _color, _flipX, _flipY, _fit, _size)
};

}  // namespace engine
