/*
 * Draws a sprite as a four-cornered mesh, with the colour baked into the vertices. The setters
 * compare before they store, and call `RebuildMesh` only on a change; the colour is compared in
 * `OnLateUpdate` instead. `RebuildMesh` makes the whole mesh anew from the fields, so the order of
 * the changes does not matter.
 */
#include "ui/render/sprite_image_renderer.h"

#include "engine/core/register.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/unit_quad.h"

namespace ui {

ENGINE_REGISTER(SpriteImageRenderer)

void SpriteImageRenderer::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    RebuildMesh();
}

void SpriteImageRenderer::SetPreserveAspectRatio(bool preserve) {
    if (std::exchange(_preserveAspectRatio, preserve) != preserve) RebuildMesh();
}

void SpriteImageRenderer::Change(Vector2& field, Vector2 value) {
    if (engine::SquaredLength(value - field) < 1e-10f) return;
    field = value;
    RebuildMesh();
}

void SpriteImageRenderer::OnLateUpdate() {
    if (_color != _lastColor) RebuildMesh();
}

void SpriteImageRenderer::OnDestroyed() {
    if (const auto renderer = Node().Get<engine::MeshRenderer>()) renderer->SetMesh(nullptr);
}

// Reads `_sprite` unchecked when the aspect ratio is kept, so call it only with a sprite set.
engine::Rect SpriteImageRenderer::FittedArea() const {
    const engine::Rect area = engine::Rect::FromCenter(_offset, _size);
    if (!_preserveAspectRatio || _sprite->Size.x <= 0.f || _sprite->Size.y <= 0.f) return area;
    // A 50 x 50 sprite in a 200 x 100 area has room for 4 and 2, takes the smaller, and becomes
    // 100 x 100. With 0.5 as the anchor's x it then moves by (200 - 100) * 0.5 = 50. `sign` brings
    // back the mirroring that `abs` took out.
    const Vector2 room = glm::abs(_size) / _sprite->Size;
    const Vector2 size = _sprite->Size * std::min(room.x, room.y) * glm::sign(_size);
    const Vector2 min = area.Min() + (_size - size) * _anchor;
    return engine::Rect::FromCorners(min, min + size);
}

void SpriteImageRenderer::RebuildMesh() {
    // Marks this colour as drawn, or `OnLateUpdate` would rebuild on every frame after a change.
    _lastColor = _color;
    engine::MeshData data;
    if (_sprite) {
        const engine::Rect area = FittedArea();
        for (const Vector2& corner : engine::UnitQuad) {
            data.Positions.emplace_back(area.Min() + area.Size() * corner, 0.f);
            data.Channels[0].emplace_back(_sprite->UvAt(corner), 0.f, 0.f);
            data.Colors.push_back(engine::Pack(_color));
        }
        data.Indices = {0, 1, 2, 0, 2, 3};
    }
    if (!_mesh) _mesh = std::make_shared<engine::Mesh>();
    // Without a sprite the data is empty, so the old picture goes.
    _mesh->SetData(std::move(data));

    engine::MeshRenderer& renderer = *Node().Get<engine::MeshRenderer>();
    renderer.SetMesh(_mesh);
    renderer.Properties().Clear();
    renderer.Properties().SetTexture("_MainTex",
                                     _sprite && _sprite->Texture ? _sprite->Texture : engine::Texture::White());
}

}  // namespace ui
