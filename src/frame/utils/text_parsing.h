#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// The text primitives that the string, number and XML helpers share. None of them depends on a locale.
namespace utils {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// "true" or "false" in any letter case, with white space around it or not.
std::optional<bool> ParseBool(std::string_view text);

/// The whole text as a number; white space around it and a leading plus are allowed.
/// `format` is an optional `std::chars_format` for floating-point types.
template <class T, class... Format>
std::optional<T> ParseNumber(std::string_view text, Format... format) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace utils
