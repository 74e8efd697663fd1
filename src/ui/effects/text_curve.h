#pragma once

#include "ui/effects/bent_text.h"

namespace ui {

/// Lifts and tilts the glyphs of a label along a curve that runs from 0 to 1 across the label's rectangle.
class TextCurve final : public BentText {
public:
    void OnLateUpdate() override;

    engine::Curve Curve{{{0.f, 0.f}, {0.5f, 0.5f}, {1.f, 0.f}}};
    /// Multiplies the curve's values.
    float Scale = 10.f;

private:
    void Bend(std::span<engine::PlacedGlyph* const> glyphs) override;

    engine::Curve CurveCache;  // what the text was last bent by
    float ScaleCache = 0.f;
    ENGINE_FIELDS(TextCurve, BentText, Curve, Scale)
};

}  // namespace ui
