#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "frame/utils/bytes.h"
#include "frame/utils/collection_extensions.h"
#include "frame/utils/version.h"

namespace utils {

/// Parsers and small value helpers. `Get...` throws on text it cannot read; `Get...Safe` gives its fallback instead.
struct CommonUtils final {
    enum class ExtractPPVersionFailureReason : int { None, EmptyInput, CantFindMatch };

    template <class T>
    using Grid = std::vector<std::vector<T>>;

    /// Two to four numbers separated by points.
    static Version GetVersion(std::string_view text);
    /// The lowest client version that a game-data text asks for.
    static std::optional<Version> ExtractGDVersion(const std::string& gameData);
    /// The client version that a progress text names.
    static std::optional<Version> ExtractPPVersion(const std::string& progress, ExtractPPVersionFailureReason& reason);

    static bool GetBool(std::string_view text);
    static bool GetBoolSafe(std::string_view text, bool fallback = false);
    /// The strict integer parsers read "NaN" as 0.
    static int GetInt(std::string_view text);
    static int GetIntSafe(std::string_view text, int fallback = 0);
    static bool CanParseToInt(std::string_view text);
    static std::int64_t GetLong(std::string_view text);
    static std::int64_t GetLongSafe(std::string_view text, std::int64_t fallback = 0);
    /// Takes a decimal point or comma and a leading or trailing sign, but no exponent.
    static float GetFloat(std::string_view text);
    static float GetFloatSafe(std::string_view text, float fallback);

    template <class T>
    static std::optional<T> NullIfDefault(T value, T defaultValue = {}) {
        return value == defaultValue ? std::nullopt : std::optional(value);
    }
    static engine::Vector3 Set(engine::Vector3 vector, std::optional<float> x, std::optional<float> y = {},
                               std::optional<float> z = {});

    /// Most significant first; none for 0 and negative values.
    static std::vector<int> IntToSeperateDigits(int value);
    static float RoundToCeilRemValue(float orig, float step);
    static float RoundToFloorRemValue(float orig, float step);
    static int GetYears(std::chrono::seconds duration);
    static int GetMonths(std::chrono::seconds duration);

    static std::string GetMD5OfString(std::string_view text);
    /// Drops every space first, and empty parts afterwards.
    static std::vector<std::string> SplitNoSpaces(std::string_view text, std::string_view separator);
    static std::vector<std::string> SplitNoSpaces(std::string_view text, char separator);
    /// "MaxHealth" becomes "Max Health".
    static std::string AddSpacesToSentence(std::string_view text);
    static std::string FirstCharToUpper(std::string_view text);
    /// "MAX_HEALTH" and "maxHealth" become "Max Health".
    static std::string ToReadableString(std::string_view text);
    static std::string ReplaceZWSP(std::string_view text);
    static std::string XmlRemoveInvalidCharacters(std::string text);
    static Bytes RemoveBOM(Bytes bytes);

    static bool ContainsSafe(const Grid<int>* grid, int value) { return CountSafe(grid, value) > 0; }
    static int CountSafe(const Grid<int>* grid, int value);
    template <class T>
    static void SetAllEntriesToValue(Grid<T>& grid, const T& value) {
        for (auto& row : grid) ListExtensions::Populate(row, value);
    }

    template <class List, class T>
    static T AddElement(List& list, T element) {
        list.emplace_back(element);
        return element;
    }
    template <class Map>
    static std::optional<Map> CopyDictionary(const Map* map) {
        return map ? std::optional(*map) : std::nullopt;
    }
    template <class Map>
    static auto GetValueSafe(const Map& map, const std::string& key) {
        return DictionaryExtensions::GetValue(map, key);
    }
};

}  // namespace utils
