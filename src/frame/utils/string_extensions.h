#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/utils/bytes.h"

namespace utils {

enum class SplitOptions { KeepEmpty, RemoveEmpty };

/// Tests, splitting, parsing and encodings of UTF-8 text. The parsers throw on text they cannot read.
struct StringExtensions final {
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    static bool IsNullOrWhiteSpace(std::string_view text);
    static bool HasAnyData(std::string_view text) { return !IsNullOrEmpty(text); }
    static bool HasUsefulData(std::string_view text) { return !IsNullOrWhiteSpace(text); }
    static bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }
    static bool IsEmptyOrEquals(std::string_view text, std::string_view other) { return text.empty() || text == other; }
    static bool IsGuid(std::string_view text);

    static std::string JoinUsingSeparator(std::span<const std::string> texts, std::string_view separator);
    /// Drops every space first, and empty parts afterwards.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    /// Splits at any one of the characters.
    static std::vector<std::string> Split(std::string_view text, std::string_view characters, SplitOptions options);
    /// What stands before the first separator; empty when there is none.
    static std::string GetPrefix(std::string_view text, char separator);
    /// Removes every match of a regular expression, ignoring case.
    static std::string RemoveSpecialCharacters(const std::string& text, const std::string& pattern);

    static int ToInt(std::string_view text);
    static std::uint32_t ToUInt32(std::string_view text);
    /// Reads a number with a decimal comma. The "С" of this name is Cyrillic.
    static float ToFloatСomma(std::string_view text);

    static std::string ToMd5Hash(std::string_view text);
    static std::int32_t GetCrc32(std::string_view text);
    static std::string ToBase64(std::string_view text);
    static Bytes GetBytesFromBase64(std::string_view text);
    static Bytes GetBytesFromUTF8(std::string_view text) { return {text.begin(), text.end()}; }
    static std::string EscapeUrl(std::string_view text);
    static std::string UnEscapeUrl(std::string_view text);

    static void CopyToClipboard(const std::string& text);
    static void OpenUrl(const std::string& url);

    /// A currency counter: "9999", "10.0K", "1000.0K", "2.50M".
    static std::string ToCounterView(int value);
};

}  // namespace utils
