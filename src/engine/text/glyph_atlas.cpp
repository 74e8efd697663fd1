/*
 * Packs fields into one texture row by row: each goes to the right of the last, and a row is as
 * high as its tallest field.
 */
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

// Room for about twice the Latin and Cyrillic alphabets of both weights.
constexpr int Width = 2048;
constexpr int Height = 1024;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : _texture(Width, Height) {}

std::optional<Rect> GlyphAtlas::Add(const GrayBitmap& field) {
    if (_next.x + field.Width > Width) {
        _next = {0, _next.y + _rowHeight};
        _rowHeight = 0;
    }
    // A field turned away for its height leaves the texture as it was, and a lower one may still
    // fit later.
    if (_next.y + field.Height > Height) return std::nullopt;

    _texture.Write(_next.x, _next.y, field.Width, field.Height, field.Pixels);
    const Vector2 size(Width, Height);
    const Vector2 corner(_next);
    _next.x += field.Width;
    _rowHeight = std::max(_rowHeight, field.Height);
    return Rect::FromCorners(corner / size, (corner + Vector2(field.Width, field.Height)) / size);
}

}  // namespace engine
