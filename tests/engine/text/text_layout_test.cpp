/*
 * Checks line breaking, alignment, shrinking, size tags, glyph coverage and the distance field
 * behind the glyphs. Box widths are mostly measured with the same style that is laid out, so the
 * cases do not depend on the font's exact metrics.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// The text as it was broken, with '|' between lines.
std::string LinesOf(std::string_view text, const TextLayout& layout) {
    std::string lines;
    for (std::size_t i = 0; i < layout.Glyphs.size(); ++i) {
        // Baselines fall from line to line because y grows upwards, so a lower one than the
        // previous glyph's marks a new line.
        if (i > 0 && layout.Glyphs[i].Baseline < layout.Glyphs[i - 1].Baseline) lines += '|';
        std::size_t end = layout.Glyphs[i].Offset;
        // Moves end past one whole character, so that a Cyrillic letter is copied with both its
        // bytes.
        ReadUtf8(text, end);
        lines += text.substr(layout.Glyphs[i].Offset, end - layout.Glyphs[i].Offset);
    }
    return lines;
}

TEST(TextLayout, BreaksLinesAtBlanksHyphensAndOnlyThenInsideWords) {
    const TextStyle style{.Wrap = true};
    const struct {
        const char *Text, *Widest, *Lines;
        bool Overflows;
    } cases[] = {
        {"one two three", "one two", "one two |three", false},
        {"Выбери свой навык", "свой навык", "Выбери |свой навык", false},
        {"a\n\nb", "wide", "a\n|\n|b", false},
        {"re-rolled", "rolled", "re-|rolled", false},
        {"cost -50", "cost -5", "cost |-50", false},
        {"mmmmm", "mmm", "mmm|mm", true},
    };
    for (const auto& c : cases) {
        // The box is just as wide as the widest line expected to fit. With room for "cost -5", the
        // text "cost -50" breaks at the blank and not after the hyphen, which stays with its
        // number.
        const TextLayout layout = LayOutText(c.Text, style, {0, 0, MeasureText(c.Widest, style).x, 1000});
        EXPECT_EQ(LinesOf(c.Text, layout), c.Lines);
        EXPECT_EQ(layout.Overflows, c.Overflows) << c.Text;
    }
}

TEST(TextLayout, AlignsInTheBoxIgnoringTrailingBlanks) {
    const Rect box{10, 20, 400, 200};
    EXPECT_NEAR(LayOutText("Hi", {.Align = Alignment::TopLeft}, box).Glyphs[0].Cell.x, 10, 0.01);
    // The top edge is 20 + 200 = 220.
    EXPECT_NEAR(LayOutText("Hi", {.Align = Alignment::TopLeft}, box).Glyphs[0].Cell.Max().y, 220, 0.01);
    // Glyph 3 is the "i", since the line break takes a glyph of its own. Its right edge meets 10 +
    // 400 = 410 although two blanks follow.
    const Rect last = LayOutText("a\nHi  ", {.Align = Alignment::BottomRight}, box).Glyphs[3].Cell;
    EXPECT_NEAR(last.Max().x, 410, 0.01);
    EXPECT_NEAR(last.y, 20, 0.01);
    EXPECT_NEAR(Length(LayOutText("O", {}, box).Glyphs[0].Cell.Center() - box.Center()), 0, 0.01);
}

TEST(TextLayout, ShrinksJustEnoughButNotBelowTheMinimum) {
    const TextStyle style{.Size = 60, .MinSize = 30, .Wrap = true};
    const float full = MeasureText("Продолжить", style).x;
    EXPECT_EQ(LayOutText("Продолжить", style, {0, 0, full, 500}).FontSize, 60);

    const TextLayout shrunk = LayOutText("Продолжить", style, {0, 0, full * 0.75f, 500});
    // Three quarters of the width allow 60 * 0.75 = 45.
    EXPECT_NEAR(shrunk.FontSize, 45, 0.5);
    EXPECT_EQ(shrunk.LineCount, 1);
    EXPECT_FALSE(shrunk.Overflows);

    // A quarter would need size 15, so the size stops at 30 and the text overflows.
    const TextLayout tooSmall = LayOutText("Продолжить", style, {0, 0, full / 4, 500});
    EXPECT_EQ(tooSmall.FontSize, 30);
    EXPECT_TRUE(tooSmall.Overflows);
}

TEST(TextLayout, SizeTagsScaleAndEverythingElseIsText) {
    const TextLayout layout = LayOutText("8<size=50%>8<size=200%>8</size>8</size>8", {}, {});
    ASSERT_EQ(layout.Glyphs.size(), 5u);
    // Percentages refer to the base size, not to the enclosing tag: 200% inside 50% gives 2, not
    // 1. A closing tag returns to the size before it.
    const float scales[] = {1, 0.5f, 2, 0.5f, 1};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(layout.Glyphs[i].Cell.width, layout.Glyphs[0].Cell.width * scales[i]);
        EXPECT_EQ(layout.Glyphs[i].Baseline, layout.Glyphs[0].Baseline);
    }
    // Malformed tags and broken UTF-8 yield one glyph per byte, so nothing of the text is
    // swallowed.
    for (const std::string_view text : {"<size=>", "<size=50", "a<b>", "\xD0", "\xE2\x82!", "\x80\xFF"}) {
        EXPECT_EQ(LayOutText(text, {}, {}).Glyphs.size(), text.size()) << text;
    }
    EXPECT_EQ(MeasureText("ёж x", {.Capitals = true}), MeasureText("ЁЖ X", {}));
}

TEST(Font, BothAlphabetsFitTheAtlasInBothWeights) {
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        // The letter ё lies outside the range from А to я and needs its own.
        for (const auto& [first, last] : {std::pair{U'!', U'~'}, {U'А', U'я'}, {U'ё', U'ё'}}) {
            for (char32_t code = first; code <= last; ++code) {
                EXPECT_TRUE(Font::Get(weight).Has(code));
                EXPECT_GT(Font::Get(weight).GlyphOf(code).Uv.width, 0);
            }
        }
    }
}

TEST(DistanceField, MeasuresFromTheEdge) {
    GrayBitmap halfCovered{32, 2, std::vector<std::uint8_t>(64)};
    for (std::size_t i = 0; i < 64; ++i) halfCovered.Pixels[i] = i % 32 < 15 ? 0 : i % 32 == 15 ? 128 : 255;
    const GrayBitmap field = MakeDistanceField(halfCovered, 4);
    for (std::size_t x = 0; x < 16; ++x) {
        // The field has half the resolution, which puts the edge at 15.5 / 2 = 7.75. For x = 7 the
        // depth is -0.25 and the value 255 * (0.5 - 0.03125), about 119.5.
        const float depth = static_cast<float>(x) + 0.5f - 7.75f;
        EXPECT_NEAR(field.Pixels[x], 255 * Clamp01(0.5f + depth / 8), 1.5) << x;
    }
}

}  // namespace
}  // namespace engine
