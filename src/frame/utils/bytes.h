/*
 * Owning and borrowed byte buffers, with a way to read them as text.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace utils {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Copies nothing, so the bytes must outlive the view.
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace utils
