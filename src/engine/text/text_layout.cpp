/*
 * Turns tagged UTF-8 text into placed glyphs. A `Typesetter` first reads the text once into a flat
 * row of characters measured in ems, so lines can be broken again for each trial size without
 * decoding the text or looking up glyphs anew. The size search, the line breaking and the placing
 * all work on that row. They must add up advances, kerning and line heights in the same way, or
 * the glyphs would leave the room that was measured for them.
 */
#include "engine/text/text_layout.h"

#include <boost/container/small_vector.hpp>

#include <charconv>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// The counters of the heads-up display are set anew many times a second, so a short text needs no heap.
using Scales = boost::container::small_vector<float, 4>;

// A box sized from a measurement must still hold the text after rounding.
constexpr float Tolerance = 1.001f;

/// A character before lines are broken. Lengths are in ems of the whole text's size.
struct Character {
    char32_t Code;
    std::size_t Offset;
    const Glyph* Shape;
    float Scale;
    // Lies between the previous character and this one, at this one's scale. It does not count at
    // the start of a line.
    float Kerning;

    bool IsBlank() const { return Code == U' ' || Code == U'\n'; }
    float Advance() const { return Code == U'\n' ? 0.f : Shape->Advance * Scale; }
};

struct Line {
    std::size_t Begin = 0;
    // One past the last character, trailing blanks and the line break included, so the next line
    // begins here.
    std::size_t End = 0;
    float Width = 0.f;  // without trailing blanks
    float Scale = 0.f;  // of its largest character
};

/// Lines at one font size, measured in ems.
struct Paragraph {
    boost::container::small_vector<Line, 4> Lines;
    Vector2 Size{0, 0};
    bool SplitsWord = false;

    bool Fits(Vector2 room) const {
        return !SplitsWord && Size.x <= room.x * Tolerance && Size.y <= room.y * Tolerance;
    }
};

/// Applies the size tag at `offset`, if there is one, and moves past it.
bool ReadSizeTag(std::string_view text, std::size_t& offset, Scales& scales) {
    constexpr std::string_view Open = "<size=", OpenEnd = "%>", Close = "</size>";
    const std::string_view rest = text.substr(offset);
    if (rest.starts_with(Close)) {
        // The bottom entry stays, so a stray closing tag vanishes from the text and
        // `scales.back()` still has a value.
        if (scales.size() > 1) scales.pop_back();
        offset += Close.size();
        return true;
    }
    if (!rest.starts_with(Open)) return false;
    unsigned percent = 0;
    const auto [end, error] = std::from_chars(rest.data() + Open.size(), rest.data() + rest.size(), percent);
    const auto length = static_cast<std::size_t>(end - rest.data());
    // No number, one too large for `percent` or a missing `%>` leaves `offset` alone, and the tag
    // is then read as ordinary text.
    if (error != std::errc{} || !rest.substr(length).starts_with(OpenEnd)) return false;
    // Each scale refers to the whole text's size, not to the tag around it: 50 within 200 gives
    // 0.5.
    scales.push_back(static_cast<float>(percent) / 100);
    offset += length + OpenEnd.size();
    return true;
}

class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style) : _style(style), _font(Font::Get(style.Weight)) {
        Scales scales{1.f};
        for (std::size_t offset = 0; offset < text.size();) {
            if (ReadSizeTag(text, offset, scales)) continue;
            const std::size_t start = offset;
            Append(ReadUtf8(text, offset), start, scales.back());
        }
    }

    // Works in ems: a box 400 wide at size 40 gives a `width` of 10. An empty text gives no lines.
    Paragraph Break(float width) const {
        Paragraph paragraph;
        const float limit = _style.Wrap ? width * Tolerance : Infinity;
        for (std::size_t begin = 0; begin < _characters.size();) {
            const Line line = Measure(begin, FindLineEnd(begin, limit, paragraph.SplitsWord));
            paragraph.Size.x = std::max(paragraph.Size.x, line.Width);
            paragraph.Size.y += HeightOf(line) * (paragraph.Lines.empty() ? 1.f : _style.LineSpacing);
            paragraph.Lines.push_back(line);
            begin = line.End;
        }
        return paragraph;
    }

    /// The largest size within the style's range at which the text fits.
    float FitSize(Vector2 room) const {
        const auto fits = [&](float size) { return Break(room.x / size).Fits(room / size); };
        if (_style.MinSize <= 0 || _style.MinSize >= _style.Size || fits(_style.Size)) return _style.Size;
        // The lower end is not tested: a text too large even there gets that size, and `Overflows`
        // tells of it. Seven halvings narrow a range of 20 to 40 down to 20 / 128, about 0.16.
        float low = _style.MinSize, high = _style.Size;
        for (int i = 0; i < 7; ++i) {
            const float middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return low;
    }

    std::vector<PlacedGlyph> Place(const Paragraph& paragraph, float size, const Rect& box) const {
        std::vector<PlacedGlyph> glyphs;
        glyphs.reserve(_characters.size());
        const Vector2 align = PointOf(_style.Align);
        // Starts at the top of the text block. With a box from 0 to 100, 40 of text and an
        // `align.y` of 0.5, that is 100 - 60 * 0.5 = 70, and a single line has its bottom at 30.
        float bottom = box.Max().y - (box.height - paragraph.Size.y * size) * (1 - align.y);
        for (const Line& line : paragraph.Lines) {
            bottom -= HeightOf(line) * size * (line.Begin == 0 ? 1.f : _style.LineSpacing);
            // One baseline serves the whole line, set by its largest character, so smaller ones
            // stand on it too.
            Vector2 pen(box.x + (box.width - line.Width * size) * align.x,
                        bottom + _font.Descent() * line.Scale * size);
            for (std::size_t i = line.Begin; i < line.End; ++i) {
                if (i > line.Begin) pen.x += _characters[i].Kerning * size;
                glyphs.push_back(Place(_characters[i], pen, size));
                pen.x += glyphs.back().Cell.width;
            }
        }
        return glyphs;
    }

private:
    void Append(char32_t code, std::size_t offset, float scale) {
        if (code == U'\r') return;
        if (code == U'\t') code = U' ';
        if (_style.Capitals) code = ToCapital(code);
        const float kerning = _characters.empty() ? 0.f : _font.Kerning(_characters.back().Code, code) * scale;
        _characters.push_back({code, offset, &_font.GlyphOf(code == U'\n' ? U' ' : code), scale, kerning});
    }

    // Returns where the next line begins. That is always past `begin`, so `Break` comes to an end
    // even if one character is wider than the limit.
    std::size_t FindLineEnd(std::size_t begin, float limit, bool& splitsWord) const {
        std::size_t lastChance = begin;
        float width = 0.f;
        for (std::size_t i = begin; i < _characters.size(); ++i) {
            const Character& character = _characters[i];
            if (character.Code == U'\n') return i + 1;
            width += character.Advance() + (i > begin ? character.Kerning : 0.f);
            // Blanks may hang over the edge, since `Measure` leaves them out at the end of a line.
            if (width > limit && i > begin && !character.IsBlank()) {
                if (lastChance > begin) return lastChance;
                splitsWord = true;
                return i;
            }
            // A line may break after the hyphen of `well-known`, but not after one that follows a
            // blank or opens the line, so `-5` stays whole.
            const bool hyphen = character.Code == U'-' && i > begin && !_characters[i - 1].IsBlank();
            if (character.IsBlank() || hyphen) lastChance = i + 1;
        }
        return _characters.size();
    }

    Line Measure(std::size_t begin, std::size_t end) const {
        Line line{begin, end};
        float width = 0.f;
        for (std::size_t i = begin; i < end; ++i) {
            const Character& character = _characters[i];
            width += character.Advance() + (i > begin ? character.Kerning : 0.f);
            if (!character.IsBlank()) line.Width = width;
            // A line break counts towards the height only on an otherwise empty line, which would
            // be flat without it.
            if (character.Code != U'\n' || i == begin) line.Scale = std::max(line.Scale, character.Scale);
        }
        return line;
    }

    float HeightOf(const Line& line) const { return (_font.Ascent() + _font.Descent()) * line.Scale; }

    PlacedGlyph Place(const Character& character, Vector2 pen, float size) const {
        const float em = character.Scale * size;
        const Vector2 min = pen + character.Shape->Quad.Min() * em;
        const Vector2 max = pen + character.Shape->Quad.Max() * em;
        return {.Offset = character.Offset,
                .Visible = character.Shape->Quad.width > 0,
                .Baseline = pen.y,
                .Cell = {pen.x, pen.y - _font.Descent() * em, character.Advance() * size,
                         (_font.Ascent() + _font.Descent()) * em},
                .Corners = {{{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}},
                .Uv = character.Shape->Uv};
    }

    const TextStyle& _style;
    Font& _font;
    boost::container::small_vector<Character, 32> _characters;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    if (style.Size <= 0) return {};
    const Typesetter typesetter(text, style);
    const float size = typesetter.FitSize(box.Size());
    const Paragraph paragraph = typesetter.Break(box.width / size);
    return {.Glyphs = typesetter.Place(paragraph, size, box),
            .Size = paragraph.Size * size,
            .FontSize = size,
            .LineCount = static_cast<int>(paragraph.Lines.size()),
            .Overflows = !paragraph.Fits(box.Size() / size)};
}

Vector2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    if (style.Size <= 0) return {0, 0};
    return Typesetter(text, style).Break(width / style.Size).Size * style.Size;
}

}  // namespace engine
