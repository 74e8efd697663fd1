#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/text/distance_field.h"

namespace engine {

/// The one texture that holds the distance fields of all fonts, so that any mix of texts is drawn in one batch. It
/// fills row by row as glyphs are first used.
class GlyphAtlas final {
public:
    static GlyphAtlas& Shared();

    /// Copies a field in and returns its texture coordinates (v = 0 is the top row); nothing when the atlas is full.
    std::optional<Rect> Add(const GrayBitmap& field);

    const engine::Texture& Texture() const { return _texture; }

private:
    GlyphAtlas();

    engine::Texture _texture;
    Vector2Int _next{0, 0};
    int _rowHeight = 0;
};

}  // namespace engine
