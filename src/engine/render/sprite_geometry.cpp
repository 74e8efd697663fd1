#include "engine/render/sprite_geometry.h"

#include "engine/render/sprite.h"

namespace engine {
namespace {

/// More tiles than this along one side are stretched instead.
constexpr float MostTiles = 256.f;

/// One side of the rectangle to cover, and the sprite's measures along it in art pixels.
struct Side {
    float From, To;
    float Size, BorderFrom, BorderTo;
};

/// A stretch of that side, and the fractions of the sprite that it shows.
struct Strip {
    float From, To;
    float SpriteFrom, SpriteTo;
};

template <class Visit>
void ForEachStrip(const Side& side, bool tiled, float unitsPerPixel, Visit visit) {
    const float length = std::abs(side.To - side.From);
    const float borders = side.BorderFrom + side.BorderTo;
    // Borders shrink when there is no room for both, and point the other way in a mirrored rectangle.
    const float direction = Sign(side.To - side.From);
    const float borderScale = direction * (borders > 0.f ? std::min(unitsPerPixel, length / borders) : 0.f);
    const Strip middle{side.From + side.BorderFrom * borderScale, side.To - side.BorderTo * borderScale,
                       side.BorderFrom / side.Size, 1.f - side.BorderTo / side.Size};
    const float tile = direction * (side.Size - borders) * unitsPerPixel;
    const float tiles = tiled && tile != 0.f ? std::min((middle.To - middle.From) / tile, MostTiles) : 1.f;

    if (side.BorderFrom > 0.f) visit(Strip{side.From, middle.From, 0.f, middle.SpriteFrom});
    for (int index = 0; middle.From != middle.To && static_cast<float>(index) < tiles; ++index) {
        const auto start = static_cast<float>(index);
        const float end = std::min(start + 1.f, tiles);
        visit(Strip{std::lerp(middle.From, middle.To, start / tiles), std::lerp(middle.From, middle.To, end / tiles),
                    middle.SpriteFrom, std::lerp(middle.SpriteFrom, middle.SpriteTo, end - start)});
    }
    if (side.BorderTo > 0.f) visit(Strip{middle.To, side.To, middle.SpriteTo, 1.f});
}

}  // namespace

void AppendSpriteQuads(std::vector<Vertex>& quads, const Sprite& sprite, SpriteFit fit, Vector2 min, Vector2 max,
                       float unitsPerPixel, const Vertex& style) {
    if (min.x == max.x || min.y == max.y) return;
    const auto corner = [&](Vector2 position, Vector2 fraction) {
        Vertex& vertex = quads.emplace_back(style);
        vertex.Position = {position, 0.f};
        vertex.Uv = sprite.UvAt(fraction);
        vertex.Local = (position - min) / (max - min);
    };
    const auto quad = [&](const Strip& x, const Strip& y) {
        corner({x.From, y.From}, {x.SpriteFrom, y.SpriteFrom});
        corner({x.From, y.To}, {x.SpriteFrom, y.SpriteTo});
        corner({x.To, y.To}, {x.SpriteTo, y.SpriteTo});
        corner({x.To, y.From}, {x.SpriteTo, y.SpriteFrom});
    };
    if (fit == SpriteFit::Stretched) {
        quad({min.x, max.x, 0.f, 1.f}, {min.y, max.y, 0.f, 1.f});
        return;
    }
    const bool tiled = fit == SpriteFit::Tiled;
    const Side across{min.x, max.x, sprite.Size.x, sprite.Border.Left, sprite.Border.Right};
    const Side upward{min.y, max.y, sprite.Size.y, sprite.Border.Bottom, sprite.Border.Top};
    ForEachStrip(upward, tiled, unitsPerPixel, [&](const Strip& y) {
        ForEachStrip(across, tiled, unitsPerPixel, [&](const Strip& x) { quad(x, y); });
    });
}

}  // namespace engine
