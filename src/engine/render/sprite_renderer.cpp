/*
 * Turns a sprite, its pivot, flips and size into two opposite corners in the node's space, from
 * which both the bounds and the drawn quads are made, so that the two agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/register.h"
#include "engine/render/frustum.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer)

Vector2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->WorldSize() : Vector2());
}

std::pair<Vector2, Vector2> SpriteRenderer::Corners() const {
    if (!_sprite) return {};
    // A negative size mirrors the corners about the pivot: 2 units wide with pivot 0.25 runs from
    // -0.5 to 1.5, and flipped from 0.5 to -1.5.
    const Vector2 size = Size() * Vector2(_flipX ? -1.f : 1.f, _flipY ? -1.f : 1.f);
    return {-_sprite->Pivot * size, (1.f - _sprite->Pivot) * size};
}

Bounds SpriteRenderer::WorldBounds() const {
    const auto [from, to] = Corners();
    return Transformed(Bounds::FromCorners(ToVector3(from), ToVector3(to)), Node().LocalToWorld());
}

void SpriteRenderer::Draw(Batcher& batcher) {
    if (!_sprite || _color.a <= 0.f) return;
    const auto [from, to] = Corners();
    std::vector<Vertex>& quads = batcher.Scratch();
    AppendSpriteQuads(quads, *_sprite, _fit, from, to, 1.f / _sprite->PixelsPerUnit, {.Tint = Pack(_color)});
    batcher.AddQuads(StateWith(_sprite->Texture.get()), quads, Node().LocalToWorld());
}

}  // namespace engine
