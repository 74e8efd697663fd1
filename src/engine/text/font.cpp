/*
 * Loads the fonts through FreeType and turns characters into glyphs that are ready to draw. The
 * first request for a glyph renders it large, pads it, converts it to a distance field and places
 * that in the shared atlas; later requests find it in the font's own map. Measures are kept in
 * ems, so they hold for any text size.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/build_info.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Glyphs are drawn at this size and their fields kept at half of it.
constexpr int PixelsPerEm = 128;
// Room around the ink, in full-size pixels, for the field to fade out.
constexpr int Margin = static_cast<int>(Font::Spread * PixelsPerEm);

GrayBitmap WithMargin(const FT_Bitmap& ink) {
    // Rounds up to an even length, which the distance field needs: 37 pixels of ink become 38 plus
    // both margins.
    const auto padded = [](unsigned length) { return (static_cast<int>(length) + 2 * Margin + 1) / 2 * 2; };
    GrayBitmap bitmap{padded(ink.width), padded(ink.rows), {}};
    bitmap.Pixels.resize(static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height));
    for (std::ptrdiff_t row = 0; row < ink.rows; ++row) {
        // Rows of the source lie pitch bytes apart, which may be more than their width.
        std::copy_n(ink.buffer + row * ink.pitch, ink.width,
                    bitmap.Pixels.begin() + (row + Margin) * bitmap.Width + Margin);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;

    // Closing the library also frees the face opened from it.
    ~Face() { FT_Done_FreeType(Library); }
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(Handle->units_per_EM); }
};

Font& Font::Get(FontWeight weight) {
    // Both fonts load at the first call, whichever weight it asks for. If loading throws, the next
    // call tries again.
    static Font regular("Play-Regular.ttf");
    static Font bold("Play-Bold.ttf");
    return weight == FontWeight::Bold ? bold : regular;
}

Font::Font(const std::string& fileName) : _face(std::make_unique<Face>()) {
    const std::string path = fmt::format("{}/{}", build_info::FontFolder, fileName);
    if (FT_Init_FreeType(&_face->Library) != 0 || FT_New_Face(_face->Library, path.c_str(), 0, &_face->Handle) != 0 ||
        FT_Set_Pixel_Sizes(_face->Handle, 0, PixelsPerEm) != 0) {
        throw DataError(fmt::format("{}: cannot read the font (it comes with the package fonts-play)", path));
    }
}

// Defined here because deleting the face needs its complete type.
Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t code) {
    const unsigned index = FT_Get_Char_Index(_face->Handle, code);
    const auto known = _glyphs.find(index);
    // The key is the glyph index, so characters that the font lacks share one entry. Blank results
    // are kept too and not tried again.
    return known != _glyphs.end() ? known->second : _glyphs[index] = Render(index);
}

void Font::Prepare(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t code = ReadUtf8(text, offset);
        // Control characters such as line breaks get no glyph.
        if (code >= U' ') GlyphOf(code);
    }
}

bool Font::Has(char32_t code) const {
    return FT_Get_Char_Index(_face->Handle, code) != 0;
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(_face->Handle, FT_Get_Char_Index(_face->Handle, left), FT_Get_Char_Index(_face->Handle, right),
                   FT_KERNING_UNSCALED, &kerning);
    // Unscaled kerning comes in font units, hence the conversion.
    return _face->ToEms(kerning.x);
}

float Font::Ascent() const {
    return _face->ToEms(_face->Handle->ascender);
}

float Font::Descent() const {
    return -_face->ToEms(_face->Handle->descender);
}

Glyph Font::Render(unsigned index) {
    Glyph glyph;
    if (FT_Load_Glyph(_face->Handle, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return glyph;
    const FT_GlyphSlotRec& slot = *_face->Handle->glyph;
    // The advance comes in 64ths of a pixel: 4096 is 64 pixels, or 0.5 em. It is set before the
    // check for ink, so that a space still takes up room.
    glyph.Advance = static_cast<float>(slot.advance.x) / 64 / PixelsPerEm;
    if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return glyph;

    const GrayBitmap coverage = WithMargin(slot.bitmap);
    // The field has half the size, so the margin counts half as many pixels there.
    const auto uv = GlyphAtlas::Shared().Add(MakeDistanceField(coverage, Margin / 2.f));
    if (!uv) {
        LogWarning("The glyph atlas is full; a character is left blank");
        return glyph;
    }
    // The lower left corner relative to the pen, with y pointing up. It uses the padded height, so
    // that the quad covers the same area as the field.
    const Vector2 corner(slot.bitmap_left - Margin, slot.bitmap_top + Margin - coverage.Height);
    const Vector2 size(coverage.Width, coverage.Height);
    glyph.Quad = Rect::FromCorners(corner / float{PixelsPerEm}, (corner + size) / float{PixelsPerEm});
    glyph.Uv = *uv;
    return glyph;
}

}  // namespace engine
