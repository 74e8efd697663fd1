#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Reads the character that starts at `offset` and moves `offset` past it. A malformed sequence costs one byte and
/// reads as U+FFFD, so any input can be walked to its end.
char32_t ReadUtf8(std::string_view text, std::size_t& offset);

/// The capital of a Latin or Cyrillic letter; any other character is returned as it is.
char32_t ToCapital(char32_t code);

}  // namespace engine
