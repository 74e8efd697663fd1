/*
 * Decodes and capitalizes one character at a time, by bit patterns and by fixed distances between
 * code points.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {

char32_t ReadUtf8(std::string_view text, std::size_t& offset) {
    constexpr char32_t Replacement = 0xFFFD;
    // The lead byte is consumed up front, so each failure below costs just that byte. `offset`
    // must lie inside the text.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || offset + length - 1 > text.size()) return Replacement;

    // For C3 A9, `length` is 2, the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + i]);
        if ((next & 0xC0u) != 0x80u) return Replacement;
        code = code << 6u | (next & 0x3Fu);
    }
    offset += length - 1;
    return code;
}

char32_t ToCapital(char32_t code) {
    const bool latin = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    if (latin || (code >= U'а' && code <= U'я')) return code - 0x20;
    if (code >= U'ѐ' && code <= U'џ') return code - 0x50;
    return code;
}

}  // namespace engine
