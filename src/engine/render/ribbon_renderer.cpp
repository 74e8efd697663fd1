/*
 * Builds a strip of quads, one for each pair of neighbouring points supplied by the derived class.
 * Draw first measures the whole strip, then uses each point's share of that length, from 0 to 1,
 * to blend width and colour and to place the sprite.
 */
#include "engine/render/ribbon_renderer.h"

#include "engine/core/register.h"
#include "engine/render/sprite.h"

namespace engine {

ENGINE_REGISTER(RibbonRenderer)

void RibbonRenderer::SetWidths(float start, float end) {
    _width = start;
    _endWidth = end;
}

void RibbonRenderer::SetColors(Color start, Color end) {
    _color = start;
    _endColor = end;
}

Bounds RibbonRenderer::WorldBounds() const {
    const std::span<const Vector3> points = WorldPoints();
    // Starting at the first point keeps the world's origin out of the box.
    Bounds bounds{points.empty() ? Vector3() : points.front()};
    for (const Vector3& point : points) bounds.Encapsulate(point);
    bounds.Extents += std::max(StartWidth(), EndWidth()) / 2.f;
    return bounds;
}

void RibbonRenderer::Draw(Batcher& batcher) {
    const std::span<const Vector3> points = WorldPoints();
    float length = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i) length += Length(points[i] - points[i - 1]);
    // No points, a single one or all in one place leave no length, which is divided by below.
    if (length <= 0.f) return;

    const Vector3 forward = glm::cross(batcher.ViewRight(), batcher.ViewUp());
    const auto edge = [&](std::size_t index, float along, float across) {
        // The direction spans both neighbours, so two quads that meet at a point get the same edge
        // there and leave no gap. An end point uses its only segment.
        const Vector3 tangent = points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1];
        const Vector3 left = Normalized(glm::cross(forward, tangent));
        return Vertex{.Position = points[index] + left * ((across - 0.5f) * Lerp(StartWidth(), EndWidth(), along)),
                      .Uv = _sprite ? _sprite->UvAt({along, across}) : Vector2(along, across),
                      .Tint = Pack(Lerp(StartColor(), EndColor(), along)),
                      .Local = {along, across}};
    };

    std::vector<Vertex>& quads = batcher.Scratch();
    float from = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Segments of length 1 and 3 end at 0.25 and 1. The limit stops rounding errors from
        // passing the end.
        const float to = std::min(from + Length(points[i] - points[i - 1]) / length, 1.f);
        quads.insert(quads.end(), {edge(i - 1, from, 0.f), edge(i - 1, from, 1.f), edge(i, to, 1.f), edge(i, to, 0.f)});
        from = to;
    }
    batcher.AddQuads(StateWith(_sprite ? _sprite->Texture.get() : nullptr), quads);
}

}  // namespace engine
