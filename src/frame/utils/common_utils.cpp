/*
 * Turns text into numbers, flags and versions, and reshapes strings, floats, durations and digit
 * lists. Most strict getters and their safe twins share an optional-returning parser: Required
 * turns a missing value into an exception, while value_or supplies the fallback. Versions found by
 * pattern in a larger text go through GetVersion, which reads its parts with GetIntSafe.
 * ToReadableString chains AddSpacesToSentence and FirstCharToUpper. No state is kept here between
 * calls.
 */
#include "frame/utils/common_utils.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>
#include <stdexcept>

#include "frame/storage/crypto_utils.h"
#include "frame/utils/string_extensions.h"
#include "frame/utils/text_parsing.h"

namespace utils {

namespace {

template <class T>
T Required(const std::optional<T>& value, std::string_view text, std::string_view kind) {
    if (!value) throw std::invalid_argument(fmt::format("Can't parse: {} to {}!", text, kind));
    return *value;
}

std::optional<float> ParsePlainFloat(std::string_view text) {
    std::string number = ReplaceAll(Trim(text), ",", ".");
    // Brings a trailing sign to the front, so "12,5-" becomes "-12.5" before parsing.
    if (number.ends_with('-') || number.ends_with('+')) std::ranges::rotate(number, number.end() - 1);
    return ParseNumber<float>(number, std::chars_format::fixed);
}

/// The three-part version after `prefix`, or else any quoted four-part version.
std::optional<Version> FindVersion(const std::string& text, const std::string& prefix) {
    // The prefix is inserted as pattern text, not literal text, so special characters in it need
    // escaping.
    const std::regex pattern(prefix + R"re("(\d+\.\d+\.\d+)"|"(\d+\.\d+\.\d+\.\d+)")re");
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) return std::nullopt;
    // Only one of the two groups can have matched, and its text excludes the quotes.
    return CommonUtils::GetVersion(match.str(match[1].matched ? 1 : 2));
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

}  // namespace

Version CommonUtils::GetVersion(std::string_view text) {
    // Empty parts are kept so that "1..2" is not read as 1.2.
    const auto parts = StringExtensions::Split(Trim(text), ".", SplitOptions::KeepEmpty);
    int numbers[] = {Version::Undefined, Version::Undefined, Version::Undefined, Version::Undefined};
    bool valid = parts.size() >= 2 && parts.size() <= std::size(numbers);
    for (size_t i = 0; valid && i < parts.size(); ++i) {
        // The fallback of -1 lets one check reject both unreadable and negative parts. For "1.2"
        // the last two numbers stay Undefined.
        numbers[i] = GetIntSafe(parts[i], -1);
        valid = numbers[i] >= 0;
    }
    if (!valid) throw std::invalid_argument(fmt::format("Can't parse: {} to version!", text));
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::optional<Version> CommonUtils::ExtractGDVersion(const std::string& gameData) {
    return FindVersion(gameData, R"("MinClientVersion","Value":)");
}

std::optional<Version> CommonUtils::ExtractPPVersion(const std::string& progress,
                                                     ExtractPPVersionFailureReason& reason) {
    using enum ExtractPPVersionFailureReason;
    const auto version = FindVersion(progress, R"("CurrentClientVersion":\s*)");
    // Used only when no version was found; otherwise the reason is None.
    const auto failure = progress.empty() ? EmptyInput : CantFindMatch;
    reason = version ? None : failure;
    return version;
}

bool CommonUtils::GetBool(std::string_view text) {
    return Required(ParseBool(text), text, "bool");
}

bool CommonUtils::GetBoolSafe(std::string_view text, bool fallback) {
    return ParseBool(text).value_or(fallback);
}

int CommonUtils::GetInt(std::string_view text) {
    return text == "NaN" ? 0 : Required(ParseNumber<int>(text), text, "int");
}

int CommonUtils::GetIntSafe(std::string_view text, int fallback) {
    return ParseNumber<int>(text).value_or(fallback);
}

bool CommonUtils::CanParseToInt(std::string_view text) {
    return ParseNumber<int>(text).has_value();
}

std::int64_t CommonUtils::GetLong(std::string_view text) {
    return text == "NaN" ? 0 : Required(ParseNumber<std::int64_t>(text), text, "long");
}

std::int64_t CommonUtils::GetLongSafe(std::string_view text, std::int64_t fallback) {
    return ParseNumber<std::int64_t>(text).value_or(fallback);
}

float CommonUtils::GetFloat(std::string_view text) {
    return Required(ParsePlainFloat(text), ReplaceAll(text, ",", "."), "float");
}

float CommonUtils::GetFloatSafe(std::string_view text, float fallback) {
    return ParsePlainFloat(text).value_or(fallback);
}

engine::Vector3 CommonUtils::Set(engine::Vector3 vector, std::optional<float> x, std::optional<float> y,
                                 std::optional<float> z) {
    // A coordinate that is not given keeps its old value.
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

std::vector<int> CommonUtils::IntToSeperateDigits(int value) {
    std::vector<int> digits;
    // The remainder yields the lowest digit first, hence the insertion at the front: 305 gives 5,
    // 0, 3 and ends as 3, 0, 5.
    for (; value > 0; value /= 10) digits.insert(digits.begin(), value % 10);
    return digits;
}

float CommonUtils::RoundToCeilRemValue(float orig, float step) {
    const float remainder = std::fmod(orig, step);
    // With step 5, 7 leaves 2 and becomes 10, while 10 stays 10. The tolerance keeps a tiny float
    // remainder from adding a whole step.
    return std::abs(remainder) > 0.0001f ? orig - remainder + step : orig - remainder;
}

float CommonUtils::RoundToFloorRemValue(float orig, float step) {
    return orig - std::fmod(orig, step);
}

int CommonUtils::GetYears(std::chrono::seconds duration) {
    // A chrono year is 365.2425 days and the division truncates, so 365 days give 0 and 366 give
    // 1.
    return static_cast<int>(duration_cast<std::chrono::days>(duration) / std::chrono::years(1));
}

int CommonUtils::GetMonths(std::chrono::seconds duration) {
    // A chrono month is 30.436875 days, so 30 days give 0 and 31 give 1.
    return static_cast<int>(duration_cast<std::chrono::days>(duration) / std::chrono::months(1));
}

std::string CommonUtils::GetMD5OfString(std::string_view text) {
    return CryptoUtils::GetHash(text);
}

// A separator that contains a space never matches, because spaces are removed first.
std::vector<std::string> CommonUtils::SplitNoSpaces(std::string_view text, std::string_view separator) {
    // With the spaces gone, a space can stand in for a separator of any length.
    const std::string marked = ReplaceAll(ReplaceAll(text, " ", ""), separator, " ");
    return StringExtensions::Split(marked, " ", SplitOptions::RemoveEmpty);
}

std::vector<std::string> CommonUtils::SplitNoSpaces(std::string_view text, char separator) {
    return SplitNoSpaces(text, std::string_view(&separator, 1));
}

std::string CommonUtils::AddSpacesToSentence(std::string_view text) {
    std::string spaced;
    if (Trim(text).empty()) return spaced;
    for (const char c : text) {
        // No space goes between two capitals, so "PlayerHP" becomes "Player HP" and "HTTPServer"
        // stays whole.
        if (IsUpper(c) && !spaced.empty() && spaced.back() != ' ' && !IsUpper(spaced.back())) spaced += ' ';
        spaced += c;
    }
    return spaced;
}

std::string CommonUtils::FirstCharToUpper(std::string_view text) {
    // The rest of the word is lowered too: "mAX" becomes "Max". Only a first letter from a to z is
    // raised.
    std::string word = ToLower(text);
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

std::string CommonUtils::ToReadableString(std::string_view text) {
    auto words = StringExtensions::Split(AddSpacesToSentence(text), " _", SplitOptions::KeepEmpty);
    for (std::string& word : words) word = FirstCharToUpper(word);
    // "MAX_HEALTH" first becomes "MAX_ HEALTH", which splits into "MAX", an empty part and
    // "HEALTH". Joining leaves two spaces, which are reduced to one here.
    return ReplaceAll(StringExtensions::JoinUsingSeparator(words, " "), "  ", " ");
}

std::string CommonUtils::ReplaceZWSP(std::string_view text) {
    return ReplaceAll(text, "&zwsp;", "\u200B");
}

std::string CommonUtils::XmlRemoveInvalidCharacters(std::string text) {
    // The unsigned parameter matters: where char is signed, UTF-8 bytes from 0x80 up would be
    // negative and get erased as control characters.
    std::erase_if(text, [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; });
    return text;
}

Bytes CommonUtils::RemoveBOM(Bytes bytes) {
    // The test fails for buffers shorter than the mark, so the erase cannot run past the end.
    if (AsText(bytes).starts_with(ByteOrderMark)) bytes.erase(bytes.begin(), bytes.begin() + std::ssize(ByteOrderMark));
    return bytes;
}

int CommonUtils::CountSafe(const Grid<int>* grid, int value) {
    // A null grid counts as holding nothing, which also makes ContainsSafe false for it.
    if (!grid) return 0;
    int count = 0;
    for (const auto& row : *grid) count += static_cast<int>(std::ranges::count(row, value));
    return count;
}

}  // namespace utils
