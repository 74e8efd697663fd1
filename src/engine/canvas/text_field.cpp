/*
 * A click gives the field focus, and each update then edits the label's text with what was typed
 * and blinks the caret behind it; the field keeps no copy of the text.
 */
#include "engine/canvas/text_field.h"

#include "engine/canvas/label.h"
#include "engine/canvas/picker.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/clock.h"
#include "engine/core/register.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

void DropLastCharacter(std::string& text) {
    std::size_t last = 0;
    // Characters are read from the front to find where the last one begins: "aé" is three bytes
    // and shrinks to one, and empty text stays empty.
    for (std::size_t next = 0; next < text.size(); ReadUtf8(text, next)) last = next;
    text.resize(last);
}

}  // namespace

ENGINE_REGISTER(TextField)

const std::string& TextField::Text() const {
    return _label->Text();
}

void TextField::SetText(std::string text) {
    _label->SetText(std::move(text));
}

void TextField::OnPointerClick(const PointerEvent&) {
    _focused = UiGroup::AllowsInteraction(Node());
}

void TextField::OnUpdate() {
    // Checked before typing, so a press elsewhere keeps this frame's text out.
    if (_focused && Picker::PressedOutside(Node())) _focused = false;
    if (_focused) Type(Input::TypedText());
    ShowCaret();
}

void TextField::Type(std::string_view typed) {
    const std::size_t enter = typed.find('\n');
    std::string text = Text();
    // Typing ab, backspace, c, Enter, d appends ac, drops the d and ends the focus.
    for (const char byte : typed.substr(0, enter)) byte == '\b' ? DropLastCharacter(text) : text.push_back(byte);
    SetText(std::move(text));
    _focused = enter == std::string_view::npos;
}

void TextField::ShowCaret() {
    _caret->SetActive(_focused && Repeat(Clock::UnscaledNow(), 1.f) < 0.6f);
    if (!_focused) return;
    const std::vector<PlacedGlyph>& glyphs = _label->Layout().Glyphs;
    const Rect area = _label->Area();
    _caret->SetLocalPosition({glyphs.empty() ? area.x : glyphs.back().Cell.Max().x, area.Center().y, 0.f});
}

}  // namespace engine
