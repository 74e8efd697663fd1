/*
 * Builds the quads of a sprite in the batcher's scratch list, cuts them to the fill amount and
 * submits them with the inherited clip and transform. The override sprite comes before the regular
 * one, and a blank stands in when there is neither.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/render/batcher.h"
#include "engine/render/material.h"

namespace engine {

ENGINE_REGISTER(Image)

void Image::SizeToSprite() {
    if (_sprite) UiRect().SetSize(_sprite->Size);
}

void Image::Draw(Batcher& batcher, const Paint& paint) {
    static const engine::Sprite Blank;
    const engine::Sprite& sprite = _override ? *_override : _sprite ? *_sprite : Blank;
    Rect area = Area();
    // The blank is recognised by its address; without a material it leaves nothing to paint.
    if ((&sprite == &Blank && !Material()) || area.width <= 0 || area.height <= 0) return;
    if (_keepAspect) {
        const Vector2 room = area.Size() / sprite.Size;
        // The smaller ratio keeps the sprite inside: 50x50 in a 200x100 area has the ratios 4 and
        // 2 and becomes 100x100, centred.
        area = Rect::FromCenter(area.Center(), sprite.Size * std::min(room.x, room.y));
    }

    const Vertex style{.Tint = Pack(Color() * paint.Tint), .Gray = ToByte(_grayscale ? 1.f : 0.f)};
    std::vector<Vertex>& quads = batcher.Scratch();
    AppendSpriteQuads(quads, sprite, _keepAspect ? SpriteFit::Stretched : _fit, area.Min(), area.Max(), _borderScale,
                      style);
    // The finished quads are cut, rather than the area reduced beforehand, so that a partial fill
    // does not squeeze the picture.
    if (_fill != ImageFill::None && _fillAmount < 1) quads = CutToFill(quads, area, _fill, _fillAmount);
    batcher.AddQuads({sprite.Texture.get(), Material().get(), nullptr, paint.Clip}, quads, ToWorld(paint));
}

}  // namespace engine
