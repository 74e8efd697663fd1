/*
 * Clips quads to the part of an area that a fill amount reveals. CutToFill reads corners four at a
 * time, so their count must be a multiple of four. A straight fill cuts each quad with one half
 * plane, a round one with two for each half turn. What remains is a polygon, which is split into
 * quads again so that the output has the same form as the input.
 */
#include "engine/canvas/image_fill.h"

namespace engine {
namespace {

using Polygon = std::vector<Vertex>;

/// The side of a line through `Point` that `Inward` points to.
struct HalfPlane {
    Vector2 Point;
    Vector2 Inward;

    float DepthOf(const Vertex& vertex) const { return glm::dot(ToVector2(vertex.Position) - Point, Inward); }
};

// Keeps the corners at depth zero or more and adds one where an edge changes sides: from depth 3
// to -1, t is 3 / 4. A corner exactly on the line makes the product zero, so it is kept once and
// not doubled by a crossing.
Polygon Cut(std::span<const Vertex> polygon, const HalfPlane& kept) {
    Polygon result;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = kept.DepthOf(from), toDepth = kept.DepthOf(to);
        if (fromDepth >= 0) result.push_back(from);
        if (fromDepth * toDepth >= 0) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        // Starts as a copy of `from`, so whatever is not interpolated below keeps that corner's
        // value.
        Vertex& crossing = result.emplace_back(from);
        crossing.Position = Lerp(from.Position, to.Position, t);
        crossing.Uv = Lerp(from.Uv, to.Uv, t);
        crossing.Local = Lerp(from.Local, to.Local, t);
    }
    return result;
}

/// A fan of quads; the last repeats a corner when only a triangle is left.
void AppendAsQuads(std::vector<Vertex>& quads, const Polygon& polygon) {
    // Five corners give the quads 0 1 2 3 and 0 3 4 4; fewer than three give none.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        quads.insert(quads.end(),
                     {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]});
    }
}

void AppendSector(std::vector<Vertex>& quads, std::span<const Vertex> quad, Vector2 center, float turn, float amount) {
    // Two lines bound at most half a turn, so a larger sector is cut in two.
    for (const float start : {0.f, 0.5f}) {
        if (amount <= start) return;
        const float end = std::min(amount, start + 0.5f);
        // The normals lie a quarter turn past the start and a quarter turn before the end.
        // Clockwise at 0.25 they point right and up, which leaves the top right quarter.
        const HalfPlane afterStart{center, Rotated({0, 1}, turn * (start + 0.25f))};
        const HalfPlane beforeEnd{center, Rotated({0, 1}, turn * (end - 0.25f))};
        AppendAsQuads(quads, Cut(Cut(quad, afterStart), beforeEnd));
    }
}

HalfPlane StraightFill(const Rect& area, ImageFill fill, float amount) {
    const bool fromMin = fill == ImageFill::FromLeft || fill == ImageFill::FromBottom;
    const Vector2 axis = fill == ImageFill::FromLeft || fill == ImageFill::FromRight ? Vector2(1, 0) : Vector2(0, 1);
    return {area.Min() + area.Size() * (fromMin ? amount : 1 - amount), fromMin ? -axis : axis};
}

}  // namespace

std::vector<Vertex> CutToFill(std::span<const Vertex> quads, const Rect& area, ImageFill fill, float amount) {
    std::vector<Vertex> result;
    for (std::size_t i = 0; i < quads.size(); i += 4) {
        if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) {
            AppendSector(result, quads.subspan(i, 4), area.Center(), fill == ImageFill::Clockwise ? -360 : 360, amount);
        } else {
            AppendAsQuads(result, Cut(quads.subspan(i, 4), StraightFill(area, fill, amount)));
        }
    }
    return result;
}

}  // namespace engine
