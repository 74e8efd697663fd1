/*
 * Converts enumeration values to their names and back through the engine's table of entries, with
 * lower-case output as a further option.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "frame/utils/text_parsing.h"

namespace helpers {

/// Names of enumerations that have a table.
struct EnumHelper final {
    template <class Enum>
    static std::string ToString(Enum value) {
        return engine::EnumName(value);
    }

    template <class Enum>
    static std::optional<Enum> FromString(std::string_view text, bool ignoreCase = false) {
        // Only the exact-case search is left to the engine's parser.
        if (!ignoreCase) return engine::ParseEnum<Enum>(text);
        for (const auto& [value, name] : engine::EnumEntries<Enum>()) {
            // Both sides are lowered before comparing, so with names that differ only in case the
            // entry listed first wins.
            if (utils::ToLower(name) == utils::ToLower(text)) return value;
        }
        return std::nullopt;
    }
};

}  // namespace helpers

namespace utils {

struct EnumExtensions final {
    template <class Enum>
    static std::string ToLowerString(Enum value) {
        return ToLower(engine::EnumName(value));
    }
};

}  // namespace utils
