#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// The widths of the four frame strips of a nine-slice picture.
struct SliceBorder {
    float Left = 0.f, Bottom = 0.f, Right = 0.f, Top = 0.f;

    bool IsEmpty() const { return Left + Bottom + Right + Top <= 0.f; }
};

/// A picture on a texture, usually one SVG file's place in an atlas. Its measures are in art pixels with y up: one is
/// a unit on the canvas, and PixelsPerUnit of them are a unit in the world.
struct Sprite final {
    static std::shared_ptr<Sprite> LoadFromKey(std::string_view key);
    /// A sprite of a whole texture, pivoted in the middle.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<engine::Texture> texture);

    /// Texture coordinates of a point given as fractions of the sprite, (0, 0) being its bottom left corner.
    Vector2 UvAt(Vector2 fraction) const { return UvMin + (UvMax - UvMin) * fraction; }
    Vector2 WorldSize() const { return Size / PixelsPerUnit; }

    std::shared_ptr<engine::Texture> Texture;
    Vector2 UvMin{0.f};
    Vector2 UvMax{1.f};
    Vector2 Size{1.f};
    Vector2 Pivot{0.5f};  // as fractions of Size
    SliceBorder Border;
    float PixelsPerUnit = 100.f;
};

}  // namespace engine
