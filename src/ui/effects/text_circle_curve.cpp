/*
 * Bends straight text by treating x as a distance along the circle and y as a height above it.
 * Each x gives a turn about the centre, which is itself derived from pivot, radius and angle.
 * Glyphs are either moved and turned whole or have each corner bent.
 */
#include "ui/effects/text_circle_curve.h"

#include "engine/core/register.h"
#include "engine/text/text_layout.h"

namespace ui {
namespace {

using engine::PlacedGlyph;

float WidthOf(std::span<PlacedGlyph* const> glyphs) {
    float min = engine::Infinity, max = -engine::Infinity;
    for (const PlacedGlyph* glyph : glyphs) {
        min = std::min(min, glyph->Cell.x);
        max = std::max(max, glyph->Cell.Max().x);
    }
    return max - min;
}

}  // namespace

ENGINE_REGISTER(TextCircleCurve, "Core.UI.Components.TextCircleCurve")

Vector2 TextCircleCurve::Center() const {
    return _pivot + engine::Rotated({0.f, _radius}, _angle);
}

void TextCircleCurve::SetCenter(Vector2 center) {
    // With a positive radius a centre straight above lies at 90 degrees and gives angle 0; with a
    // negative one a centre straight below, at -90, does so too.
    const float angle = engine::AngleOf(center - _pivot) + (_radius < 0.f ? 90.f : -90.f);
    SetAngle(angle > 180.f ? angle - 360.f : angle);
    SetRadius(engine::Length(center - _pivot) * engine::Sign(_radius));
}

void TextCircleCurve::Bend(std::span<PlacedGlyph* const> glyphs) {
    // A quarter circle is radius times pi / 2 long, so a text 157 wide gets a radius of about
    // -100. It is stored, and later texts keep it.
    if (_radius == 0.f) _radius = -WidthOf(glyphs) * 2.f / engine::Pi;
    for (PlacedGlyph* glyph : glyphs) {
        if (_allowDeformation) {
            for (Vector3& corner : glyph->Corners) corner = engine::ToVector3(OnCircle(corner));
        } else {
            const Vector2 middle = (glyph->Corners[0] + glyph->Corners[2]) / 2.f;
            Place(*glyph, middle, OnCircle(middle), TurnAt(middle.x));
        }
    }
}

float TextCircleCurve::TurnAt(float x) const {
    // Arc length over radius is the turn in radians: 157 to the right of the pivot with radius 100
    // is about 90 degrees, and with -100 about -90.
    return _angle + (_radius == 0.f ? 0.f : (x - _pivot.x) / _radius * engine::RadiansToDegrees);
}

Vector2 TextCircleCurve::OnCircle(Vector2 straight) const {
    // At the pivot's x, a y of 0 lands on the pivot itself, whatever the angle.
    return Center() + engine::Rotated({0.f, straight.y - _radius}, TurnAt(straight.x));
}

}  // namespace ui
