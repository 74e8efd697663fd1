/*
 * Ties the bending of glyphs to the layout of their label. OnEnabled subscribes to LaidOut and
 * marks the text dirty; OnLateUpdate then forces a layout, whose signal brings OnTextChanged to
 * clear the mark and hand the visible glyphs to Bend.
 */
#include "ui/effects/bent_text.h"

#include "engine/canvas/label.h"
#include "engine/core/register.h"

namespace ui {

ENGINE_REGISTER(BentText)

engine::Label& BentText::Label() const {
    return *(_text ? _text : Node().Get<engine::Label>());
}

void BentText::OnEnabled() {
    _listening = Label().LaidOut.Subscribe({this, &BentText::OnTextChanged});
    SetDirty();
}

void BentText::OnLateUpdate() {
    if (_dirty) Label().ForceLayout();
}

void BentText::OnTextChanged() {
    _dirty = false;
    std::vector<engine::PlacedGlyph*> visible;
    for (engine::PlacedGlyph& glyph : Label().Layout().Glyphs) {
        if (glyph.Visible) visible.push_back(&glyph);
    }
    if (!visible.empty()) Bend(visible);
}

void BentText::Place(engine::PlacedGlyph& glyph, Vector2 from, Vector2 to, float degrees) {
    // Only x and y are turned and moved; each corner keeps its depth.
    for (Vector3& corner : glyph.Corners) corner = {to + engine::Rotated(Vector2(corner) - from, degrees), corner.z};
}

}  // namespace ui
