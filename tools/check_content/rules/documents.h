#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/json.h"

// Reading content as it is written, for rules about records whose classes keep their fields to themselves.
namespace check {

/// The record's type without its namespaces, or an empty text.
inline std::string_view TypeOf(const engine::Json& record) {
    const engine::Json* type = record.Find("$type");
    if (!type) return {};
    const std::string_view name = type->AsString();
    return name.substr(name.find_last_of('.') + 1);
}

inline std::string TextOf(const engine::Json& record, std::string_view field) {
    const engine::Json* value = record.Find(field);
    return value && value->IsString() ? value->AsString() : std::string();
}

inline float NumberOf(const engine::Json& record, std::string_view field, float byDefault = 0.f) {
    const engine::Json* value = record.Find(field);
    return value ? value->AsFloat() : byDefault;
}

inline bool FlagOf(const engine::Json& record, std::string_view field, bool byDefault = false) {
    const engine::Json* value = record.Find(field);
    return value ? value->AsBool() : byDefault;
}

inline const engine::Json::Array& ListOf(const engine::Json& record, std::string_view field) {
    static const engine::Json::Array none;
    const engine::Json* value = record.Find(field);
    return value && value->IsArray() ? value->AsArray() : none;
}

/// A record that is either written in place or named by its key.
inline const engine::Json& Resolved(const engine::Json& value) {
    return value.IsString() ? engine::Assets::Document(value.AsString()) : value;
}

/// Visits every object at any depth, in the order of the file.
void ForObjects(const engine::Json& json, const auto& visit) {
    if (json.IsArray()) {
        for (const engine::Json& item : json.AsArray()) ForObjects(item, visit);
    } else if (json.IsObject()) {
        visit(json);
        for (const auto& [key, member] : json.AsObject()) ForObjects(member, visit);
    }
}

}  // namespace check
