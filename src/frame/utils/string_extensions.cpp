/*
 * Turns text into numbers, encodings and URL forms, and back, mostly as thin layers over the
 * shared text primitives, OpenSSL and fmt. The numeric parsers go through ParseNumber, which
 * reports failure as an empty optional, and then through Required, which turns that into an
 * exception. Apart from one compiled regular expression, no state is kept here between calls.
 */
#include "frame/utils/string_extensions.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cctype>
#include <regex>
#include <stdexcept>

#include "engine/platform/clipboard.h"
#include "engine/platform/platform.h"
#include "engine/platform/url_opener.h"
#include "frame/storage/crypto_utils.h"
#include "frame/utils/common_utils.h"
#include "frame/utils/text_parsing.h"

namespace utils {

namespace {

template <class T>
T Required(const std::optional<T>& number, std::string_view text) {
    // An out-of-range number ends here too, since ParseNumber yields nothing for it.
    if (!number) throw std::invalid_argument(fmt::format("Not a number: {}", text));
    return *number;
}

// The result borrows the view's data and need not end in a zero, so the length must travel with
// it.
const unsigned char* Unsigned(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

bool StringExtensions::IsNullOrWhiteSpace(std::string_view text) {
    return Trim(text).empty();
}

bool StringExtensions::IsGuid(std::string_view text) {
    // Static, so the pattern is compiled once. It takes 32 bare hex digits or the 8-4-4-4-12
    // grouping.
    static const std::regex guid(R"([\da-f]{32}|[\da-f]{8}(-[\da-f]{4}){3}-[\da-f]{12})", std::regex::icase);
    text = Trim(text);
    // Strips one matching pair; a mixed one such as "{...)" stays and fails the match.
    if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'))) {
        text = text.substr(1, text.size() - 2);
    }
    return std::regex_match(text.begin(), text.end(), guid);
}

std::string StringExtensions::JoinUsingSeparator(std::span<const std::string> texts, std::string_view separator) {
    return fmt::to_string(fmt::join(texts, separator));
}

std::vector<std::string> StringExtensions::Split(std::string_view text, std::string_view separator) {
    return CommonUtils::SplitNoSpaces(text, separator);
}

std::vector<std::string> StringExtensions::Split(std::string_view text, std::string_view characters,
                                                 SplitOptions options) {
    std::vector<std::string> parts;
    while (true) {
        const size_t end = text.find_first_of(characters);
        const std::string_view part = text.substr(0, end);
        // With KeepEmpty, "a,,b" gives three parts and an empty text gives one empty part; with
        // RemoveEmpty they give two and none.
        if (!part.empty() || options == SplitOptions::KeepEmpty) parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string StringExtensions::GetPrefix(std::string_view text, char separator) {
    // Without the test, a missing separator would make substr return the whole text.
    return Contains(text, separator) ? std::string(text.substr(0, text.find(separator))) : std::string();
}

std::string StringExtensions::RemoveSpecialCharacters(const std::string& text, const std::string& pattern) {
    // Compiled on each call; a malformed pattern throws std::regex_error.
    return std::regex_replace(text, std::regex(pattern, std::regex::icase), "");
}

int StringExtensions::ToInt(std::string_view text) {
    return Required(ParseNumber<int>(text), text);
}

std::uint32_t StringExtensions::ToUInt32(std::string_view text) {
    // A leading minus throws, because std::from_chars accepts none for unsigned types.
    return Required(ParseNumber<std::uint32_t>(text), text);
}

float StringExtensions::ToFloatСomma(std::string_view text) {
    // A point is refused before commas become points: "1,5" gives 1.5, while "1.5" and "1,2,3"
    // throw.
    return Required(Contains(text, '.') ? std::nullopt : ParseNumber<float>(ReplaceAll(text, ",", ".")), text);
}

std::string StringExtensions::ToMd5Hash(std::string_view text) {
    return CryptoUtils::GetHash(text);
}

std::int32_t StringExtensions::GetCrc32(std::string_view text) {
    constexpr std::uint32_t Polynomial = 0xEDB88320;
    // Starting from all ones and inverting at the end belong to standard CRC-32: "123456789" gives
    // 0xCBF43926, returned as -873187034. An empty text gives 0.
    std::uint32_t crc = ~0u;
    for (const char c : text) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? Polynomial : 0);
    }
    return static_cast<std::int32_t>(~crc);
}

std::string StringExtensions::ToBase64(std::string_view text) {
    // Four characters for each started group of three bytes, plus the terminating zero that
    // EVP_EncodeBlock writes but does not count: 5 bytes need 8 + 1.
    Bytes encoded((text.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(encoded.data(), Unsigned(text), static_cast<int>(text.size()));
    return {encoded.begin(), encoded.begin() + length};
}

Bytes StringExtensions::GetBytesFromBase64(std::string_view text) {
    text = Trim(text);
    // Without a '=', min turns npos into the end of the text, so the padding is empty.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    Bytes decoded(text.size());
    const int length = EVP_DecodeBlock(decoded.data(), Unsigned(text), static_cast<int>(text.size()));
    if (length < 0 || !std::string_view("==").starts_with(padding)) throw std::invalid_argument("Invalid Base64 text");
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to three bytes, and cutting two
    // leaves "A".
    decoded.resize(static_cast<size_t>(length) - padding.size());
    return decoded;
}

std::string StringExtensions::EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of multi-byte characters are escaped one by one, so "é" becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte) != 0) || Contains("-._~", c)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string StringExtensions::UnEscapeUrl(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '%' without two characters after it, as in "100%", is copied as it stands. A plus sign
        // stays a plus.
        const bool escape = text[i] == '%' && i + 2 < text.size();
        if (const auto byte = escape ? ParseNumber<std::uint8_t>(text.substr(i + 1, 2), 16) : std::nullopt) {
            plain += static_cast<char>(*byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

void StringExtensions::CopyToClipboard(const std::string& text) {
    engine::Clipboard::SetText(text);
}

void StringExtensions::OpenUrl(const std::string& url) {
    engine::Platform::Browser().Open(url);
}

std::string StringExtensions::ToCounterView(int value) {
    // Negative values leave here as well, so they are not shortened.
    if (value < 10'000) return std::to_string(value);
    if (value > 1'000'000) return fmt::format("{:.2f}M", static_cast<float>(value) / 1e6f);
    return fmt::format("{:.1f}K", static_cast<float>(value) / 1e3f);
}

}  // namespace utils
