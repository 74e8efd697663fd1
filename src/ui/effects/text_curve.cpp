/*
 * Moves each glyph up by the curve's value at its place in the label and tilts it along the slope
 * there. A late update marks the text dirty when curve or scale has changed.
 */
#include "ui/effects/text_curve.h"

#include "engine/canvas/label.h"
#include "engine/core/register.h"

namespace ui {

ENGINE_REGISTER(TextCurve, "Core.UI.Components.TextCurve")

void TextCurve::OnLateUpdate() {
    // Both fields are public and can change without a setter, so they are compared here, before
    // the base class does its own update.
    if (Curve != CurveCache || Scale != ScaleCache) {
        CurveCache = Curve;
        ScaleCache = Scale;
        SetDirty();
    }
    BentText::OnLateUpdate();
}

void TextCurve::Bend(std::span<engine::PlacedGlyph* const> glyphs) {
    constexpr float Step = 0.0001f;
    const engine::Rect area = Label().Area();
    if (area.width <= 0.f) return;
    for (engine::PlacedGlyph* glyph : glyphs) {
        const Vector2 foot((glyph->Corners[0].x + glyph->Corners[2].x) / 2.f, glyph->Baseline);
        // In an area from 0 to 200, a glyph with its middle at 50 reads the curve at 0.25.
        const float along = (foot.x - area.x) / area.width;
        const float lift = Curve.Evaluate(along) * Scale;
        // The slope comes from a second sample a tiny step further on, with the step turned back
        // into label units.
        const Vector2 tangent(Step * area.width, Curve.Evaluate(along + Step) * Scale - lift);
        Place(*glyph, foot, foot + Vector2(0.f, lift), engine::AngleOf(tangent));
    }
}

}  // namespace ui
