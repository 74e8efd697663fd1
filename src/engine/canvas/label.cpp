/*
 * Lays out a text, measures it for layouts and draws it as glyph quads. Layouts and measurements
 * are cached with the text, style and box they were made for, so setters need only store their
 * value. Drawing brings the layout up to date, then appends one quad per visible glyph, and a
 * second set when there is an outline.
 */
#include "engine/canvas/label.h"

#include "engine/assets/load_asset.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

// The rest of the field's spread is needed to smooth the outline's own edge.
constexpr float WidestOutline = Font::Spread * 0.8f;

struct TextLook {
    std::shared_ptr<Material> Default = LoadAsset<Material>("Materials/Text");
};

}  // namespace

ENGINE_REGISTER(Label)

bool Label::Renew(Request& last, const Rect& box) const {
    if (last.Text == _text && last.Style == Style() && last.Box == box) return false;
    last = {_text, Style(), box};
    return true;
}

TextLayout& Label::Layout() {
    return Renew(_laidOutFor, Area()) ? ForceLayout() : _layout;
}

TextLayout& Label::ForceLayout() {
    // Records the request before the signal goes out, so a listener that calls Layout gets this
    // layout and does not start another.
    Renew(_laidOutFor, Area());
    _layout = LayOutText(_text, Style(), _laidOutFor.Box);
    LaidOut.Emit();
    return _layout;
}

LayoutSizes Label::Measure(int axis) {
    // The width is measured without a limit, the height for the current width, which must
    // therefore be set by then.
    const float width = axis == 0 ? Infinity : Area().width;
    if (Renew(_measuredFor.at(axis), {0, 0, width, 0})) _measured[axis] = MeasureText(_text, Style(), width)[axis];
    return {.Preferred = _measured[axis]};
}

void Label::Draw(Batcher& batcher, const Paint& paint) {
    // Comes before the test for transparency, so LaidOut is raised for an invisible text too.
    Layout();
    const engine::Color color = Color() * paint.Tint;
    if (color.a <= 0) return;

    std::vector<Vertex>& quads = batcher.Scratch();
    if (_outline > 0) {
        // All outlines go first, or each would bite into the face of the letter before it.
        const float edge = 0.5f - std::min(_outline, WidestOutline) / (2 * Font::Spread);
        AppendQuads(quads, {.Tint = Pack(color), .Fill = Pack(_outlineColor), .OuterEdge = ToByte(edge)});
    }
    AppendQuads(quads, {.Tint = Pack(color)});
    const DrawState state{&GlyphAtlas::Shared().Texture(),
                          (Material() ? Material() : Service<TextLook>().Default).get(), nullptr, paint.Clip};
    batcher.AddQuads(state, quads, ToWorld(paint));
}

void Label::AppendQuads(std::vector<Vertex>& quads, const Vertex& style) const {
    constexpr std::array<Vector2, 4> AtlasCorners{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
    for (const PlacedGlyph& glyph : _layout.Glyphs) {
        if (!glyph.Visible) continue;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            Vertex& vertex = quads.emplace_back(style);
            vertex.Position = glyph.Corners[corner];
            vertex.Uv = glyph.Uv.Min() + glyph.Uv.Size() * AtlasCorners[corner];
        }
    }
}

}  // namespace engine
