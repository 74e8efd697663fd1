#pragma once

#include "frame/prelude.h"

namespace engine {
class Mesh;
struct Sprite;
}  // namespace engine

namespace ui {

/// Fits a sprite into a rectangle of the object's space, as the mesh of the `MeshRenderer` beside it.
class SpriteImageRenderer final : public Component {
public:
    const std::shared_ptr<const engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
    /// The rectangle's centre.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { Change(_offset, offset); }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { Change(_size, size); }
    bool PreserveAspectRatio() const { return _preserveAspectRatio; }
    void SetPreserveAspectRatio(bool preserve);
    /// Where a sprite that keeps its shape sits in the room left over; (0, 0) is the bottom left.
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor) { Change(_anchor, anchor); }
    /// Unlike the others, a new colour shows only after the frame's updates.
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }

    void OnCreated() override { RebuildMesh(); }
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    void Change(Vector2& field, Vector2 value);
    engine::Rect FittedArea() const;
    void RebuildMesh();

    std::shared_ptr<const engine::Sprite> _sprite;
    Vector2 _offset{0.f};
    Vector2 _size{1.f};
    engine::Color _color;
    bool _preserveAspectRatio = true;
    Vector2 _anchor{0.5f};

    std::shared_ptr<engine::Mesh> _mesh;
    engine::Color _lastColor;
    ENGINE_FIELDS(SpriteImageRenderer, Component, _sprite, _offset, _size, _color, _preserveAspectRatio, _anchor)
};

}  // namespace ui
