#pragma once

#include <string>
#include <string_view>

#include "engine/core/codecs.h"

namespace helpers {

/// The text form of every stored document. A class is stored by its field table: its own fields before its base's,
/// empty ones left out, enumerations as numbers, and a "$type" wherever a value's class is not the declared one.
struct JsonHelper final {
    template <class T>
    static std::string SerializeToString(const T& value) {
        return engine::ToStoredJson(value).Dump(true);
    }
    template <class T>
    static std::string SerializeToStringNoFormatting(const T& value) {
        return engine::ToStoredJson(value).Dump();
    }
    /// On one line, with the fields of the named type, which is the value's own or a base of it.
    template <class Declared>
    static std::string TypedSerializeToStringToFormatting(const std::type_identity_t<Declared>& value) {
        return SerializeToStringNoFormatting(value);
    }

    /// Unknown keys are ignored and missing ones keep their defaults. Throws `engine::DataError` for text that is no
    /// JSON or does not fit. Safe on any thread.
    template <class T>
    static T Deserialize(std::string_view json) {
        const engine::Json document = engine::Json::Parse(json);
        if (document.IsNull()) throw engine::DataError("The document is empty");
        T value{};
        engine::ReadStoredJson(value, document);
        return value;
    }

    /// These two look only at the first and the last character.
    static bool IsValidJsonObjectData(std::string_view data) { return data.starts_with('{') && data.ends_with('}'); }
    static bool IsValidJsonArrayOrObjectData(std::string_view data) {
        return IsValidJsonObjectData(data) || (data.starts_with('[') && data.ends_with(']'));
    }
};

}  // namespace helpers
