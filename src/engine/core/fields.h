#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One table of fields per type serves loading, cloning, saving and checking. It goes last in the class, names at most
// 52 fields of any access, and is turned into code by ENGINE_REGISTER (engine/core/register.h) in the source file.
//
// A field may be a number, flag, string, enum (with ENGINE_ENUM), vector, Color, Rect, Bounds, Curve, Json, AssetKey,
// optional, std::vector, std::array, OrderedMap, another record, or:
//   Ref<T>               a node of the same template ("@Body/Gun") or the root of another ("Core/Bullet")
//   shared_ptr<T>        an asset by key, or a record written in place; copies of the holder share it
//   unique_ptr, Owned    a record written in place, its class chosen by "$type"; copies of the holder get their own
// A type with `static T FromJson(const Json&)` and `Json ToJson() const` converts itself. A record with a public
// `void OnFieldsSet()` is called after it was read or cloned, and may throw DataError.

/// For a class whose base has a table too. `Object` counts as having one.
#define ENGINE_FIELDS(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (), (), (__VA_ARGS__))
/// For a class or struct with no such base.
#define ENGINE_RECORD(Class, ...) BOOST_DESCRIBE_CLASS(Class, (), (), (), (__VA_ARGS__))
/// After the enum, in its namespace.
#define ENGINE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
/// After the enum, inside its class.
#define ENGINE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace engine {

/// The key of an asset that is loaded later, when it is needed. Loading the holder only checks that it exists.
struct AssetKey {
    std::string Key;

    explicit operator bool() const { return !Key.empty(); }
    bool operator==(const AssetKey&) const = default;
};

template <class Enum>
struct EnumEntry {
    Enum Value;
    std::string_view Name;
};

/// The enumerators in the order of their table.
template <class Enum>
const std::vector<EnumEntry<Enum>>& EnumEntries() {
    static const auto entries = []<template <class...> class List, class... Entry>(List<Entry...>) {
        return std::vector<EnumEntry<Enum>>{{Entry::value, Entry::name}...};
    }(boost::describe::describe_enumerators<Enum>{});
    return entries;
}

/// The enumerator's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    for (const auto& entry : EnumEntries<Enum>()) {
        if (entry.Value == value) return std::string(entry.Name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<Enum>()) {
        if (entry.Name == name) return entry.Value;
    }
    return std::nullopt;
}

}  // namespace engine
