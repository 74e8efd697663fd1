#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

namespace stramel {

using TextMap = engine::OrderedMap<std::string, std::string>;

struct DictionaryExtensions final {
    /// The pairs as "key=value" with the separator between them. Nothing is escaped.
    static std::string Concat(const TextMap& pairs, std::string_view separator);
};

struct Extensions final {
    /// 0 for an empty list.
    static int GetRandomIndex(const std::vector<std::string>& list);
};

struct HashUtils final {
    static std::string ComputeMD5Hash(std::string_view text);
};

struct TimeUtilities final {
    static std::int64_t GetUnixTimestamp();
};

}  // namespace stramel
