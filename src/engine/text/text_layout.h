#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/text/alignment.h"
#include "engine/text/font.h"

namespace engine {

struct TextStyle {
    FontWeight Weight = FontWeight::Bold;
    float Size = 40.f;
    /// When above zero, a text too large for its box shrinks, but not below this size.
    float MinSize = 0.f;
    Alignment Align = Alignment::Center;
    bool Wrap = false;
    bool Capitals = false;
    float LineSpacing = 1.f;

    bool operator==(const TextStyle&) const = default;
};

/// One character of a laid-out text. Tags give none; blanks and line breaks give invisible ones.
struct PlacedGlyph {
    /// Where the character starts in the text, in bytes.
    std::size_t Offset = 0;
    bool Visible = false;
    float Baseline = 0.f;
    /// The character's share of its line: its advance by the font's height.
    Rect Cell;
    /// Bottom left, top left, top right, bottom right of the quad that is drawn.
    std::array<Vector3, 4> Corners{};
    /// `y` is the top edge.
    Rect Uv;
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    /// The widest line by the height of all lines.
    Vector2 Size{0, 0};
    /// The style's size, or less after shrinking.
    float FontSize = 0.f;
    int LineCount = 0;
    /// The text leaves its box, or a word had to be split.
    bool Overflows = false;
};

/// Places UTF-8 text in a box. `<size=N%>` scales what follows, up to `</size>`; anything else in angle brackets is
/// ordinary text.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

/// The room that the text takes at the style's full size, when wrapped at `width`.
Vector2 MeasureText(std::string_view text, const TextStyle& style, float width = Infinity);

}  // namespace engine
