#pragma once

#include "frame/prelude.h"

namespace engine {
class Label;
struct PlacedGlyph;
}  // namespace engine

namespace ui {

/// The base of what moves a label's glyphs after each layout. A text that stays as it is costs nothing.
class BentText : public Component {
public:
    /// Has the text laid out and bent anew before it is next drawn.
    void SetDirty() { _dirty = true; }

    void OnEnabled() override;
    void OnDisabled() override { _listening.Release(); }
    void OnLateUpdate() override;

protected:
    /// The one that content names, or else the one beside this component.
    engine::Label& Label() const;
    /// Gets the visible glyphs as they were laid out, in a straight line.
    virtual void Bend(std::span<engine::PlacedGlyph* const> glyphs) = 0;

    /// Turns the glyph counter-clockwise about `from`, and carries that point to `to`.
    static void Place(engine::PlacedGlyph& glyph, Vector2 from, Vector2 to, float degrees);

private:
    void OnTextChanged();

    Ref<engine::Label> _text;
    Guard _listening;
    bool _dirty = false;
    ENGINE_FIELDS(BentText, Component, _text)
};

}  // namespace ui
