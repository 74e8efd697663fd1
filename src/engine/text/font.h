#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine {

enum class FontWeight { Regular, Bold };

/// Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
    float Advance = 0.f;
    /// The quad to draw: the ink and the field's spread around it. Empty for blanks.
    Rect Quad;
    /// The quad's place in the atlas; `y` is its top edge.
    Rect Uv;
};

/// One weight of the game's typeface. A glyph is rendered into the shared atlas when it is first asked for, so
/// start-up pays only for the letters on the first screen.
class Font final {
public:
    /// How far a glyph's distance field reaches beyond its ink, in ems. Outlines must stay thinner.
    static constexpr float Spread = 0.1875f;

    static Font& Get(FontWeight weight);
    ~Font();

    /// A character that the font lacks gives its "missing" box.
    const Glyph& GlyphOf(char32_t code);
    /// Renders the glyphs of a text now, for a screen whose first frame should not wait for them.
    void Prepare(std::string_view text);
    bool Has(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;
    float Ascent() const;
    /// Positive.
    float Descent() const;

private:
    struct Face;

    explicit Font(const std::string& fileName);
    Glyph Render(unsigned index);

    std::unique_ptr<Face> _face;
    std::unordered_map<unsigned, Glyph> _glyphs;
};

}  // namespace engine
