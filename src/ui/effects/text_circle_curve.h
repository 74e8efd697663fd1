#pragma once

#include "ui/effects/bent_text.h"

namespace ui {

/// Lays a label along a circle through `Pivot`. With a positive radius the centre is above and the text sags; with a
/// negative one it arches. Left at 0, the radius becomes that of an arch which the first text spans a quarter of.
class TextCircleCurve final : public BentText {
public:
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// Turns the circle about the pivot.
    float Angle() const { return _angle; }
    void SetAngle(float degrees) { Change(_angle, degrees); }
    /// Setting it changes angle and radius, but not the radius's sign.
    Vector2 Center() const;
    void SetCenter(Vector2 center);

private:
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) SetDirty();
    }

    void Bend(std::span<engine::PlacedGlyph* const> glyphs) override;
    /// How far the circle has turned at that x of the straight text.
    float TurnAt(float x) const;
    Vector2 OnCircle(Vector2 straight) const;

    Vector2 _pivot{0.f};
    float _radius = 0.f;
    float _angle = 0.f;
    bool _allowDeformation = false;  // bends each glyph instead of moving it whole
    ENGINE_FIELDS(TextCircleCurve, BentText, _pivot, _radius, _angle, _allowDeformation)
};

}  // namespace ui
