/*
 * Builds one table of functions per C++ type, through which values are read, written and cloned
 * without knowing the type. `TypeOf` makes a record's table from its field list, and each field
 * points to a `ValueTypeOf` constant that forwards to the `Codec` of the field's type. The codec
 * of a nested record goes back through `TypeOf`, so one call works down a whole tree of values.
 * Tables are looked up on first use and then kept, so a registration has to come before that.
 */
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reader.h"

namespace engine {

/// How values of one type are read, written in stored form and cloned. Specialise it for a new kind of field.
template <class T>
struct Codec;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept ConvertsItself = requires(const Json& json) {
    { T::FromJson(json) } -> std::same_as<T>;
};

template <class T>
concept LoadsItself = requires(std::string_view key) { T::LoadFromKey(key); };

template <class T>
const TypeInfo& TypeOf();

// Hides the type behind plain function pointers, so that one table can hold fields of different
// types. The casts are unchecked: the caller has to pass the address of exactly a `T`.
template <class T>
inline constexpr ValueType ValueTypeOf{
    &typeid(T),
    [](void* value, const Json& json, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    [](const void* value) -> Json { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const Cloner& cloner) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
    }};

namespace detail {

template <class T, class Member>
FieldInfo DescribeField() {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
    return {Member::name, &ValueTypeOf<Value>,
            [](void* record) -> void* { return &(static_cast<T*>(record)->*Member::pointer); }};
}

template <class T, class Base>
void DescribeBase(TypeInfo& type) {
    if constexpr (!std::same_as<Base, Object>) {
        static_assert(Record<Base>, "The base needs a field table too, even an empty one");
        type.Base = [] { return &TypeOf<Base>(); };
        // The cast goes by way of `T*` because the base part may start at another address than the
        // record, and a `void*` alone doesn't tell the compiler the offset.
        type.ToBase = [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); };
    }
}

/// A type without a field table is described by its name alone.
template <class T>
TypeInfo Describe() {
    namespace describe = boost::describe;
    TypeInfo type;
    type.Type = &typeid(T);
    type.Name = CppNameOf(typeid(T));
    // A thrown `T*` is caught by a handler for a pointer to a public base of `T`, which lets a
    // caller convert to a type that this table doesn't name.
    type.ThrowPointer = [](void* record) { throw static_cast<T*>(record); };
    if constexpr (Record<T>) {
        [&]<template <class...> class List, class... Member>(List<Member...>) {
            type.Fields = {DescribeField<T, Member>()...};
        }(describe::describe_members<T, describe::mod_any_access>{});
        [&]<template <class...> class List, class... Base>(List<Base...>) {
            (DescribeBase<T, typename Base::type>(type), ...);
        }(describe::describe_bases<T, describe::mod_any_access>{});

        // The check sees just what is accessible from here, so a private `OnFieldsSet` is passed
        // over without an error.
        if constexpr (requires(T& record) { record.OnFieldsSet(); }) {
            type.FieldsSet = [](void* record) { static_cast<T*>(record)->OnFieldsSet(); };
        }
        if constexpr (std::derived_from<T, Object>) {
            type.ToObject = [](void* record) -> Object* { return static_cast<T*>(record); };
            // The new object is released from its owner, so the caller of `Create` has to take it
            // at once. An abstract class fails the `requires` and is left without a `Create`.
            if constexpr (requires { new T(); }) type.Create = []() -> void* { return Make<T>().Release().Get(); };
        } else if constexpr (std::is_default_constructible_v<T>) {
            type.Create = []() -> void* { return new T(); };
            type.Delete = [](void* record) { std::default_delete<T>()(static_cast<T*>(record)); };
        }
    }
    return type;
}

// Assignment ignores the cloner, so whatever the value points to is shared with the original. That
// is how `Codec<std::shared_ptr<T>>` shares assets between copies.
template <class T>
struct PlainCopy {
    static void Copy(T& to, const T& from, const Cloner&) { to = from; }
};

void ReadFloats(std::span<float> values, std::size_t fewest, const Json& json);
Json WriteFloats(std::span<const float> values);
std::int64_t ParseInteger(std::string_view text);
[[noreturn]] void ThrowOutOfRange(std::int64_t value);
[[noreturn]] void ThrowUnknownName(std::string_view name, const std::type_info& type);
[[noreturn]] void ThrowNotA(std::string_view reference, const std::type_info& type);
/// The creatable type that the record's "$type" names, or else the declared one.
const TypeInfo& TypeFor(const Json& json, const Reader& reader, const TypeInfo& (*declared)(),
                        bool (TypeInfo::*fits)() const);

/// The type and address of the whole object that `part` belongs to.
template <class T>
std::pair<const TypeInfo&, const void*> Whole(const T& part) {
    // `part` may be the base part of a larger object. `typeid` then gives the real class, and the
    // cast to `void` the start of the whole object. The two belong together, because a table's
    // functions expect the address of their own type.
    if constexpr (std::is_polymorphic_v<T>) {
        return {TypeRegistry::Get(typeid(part)), dynamic_cast<const void*>(&part)};
    } else {
        return {TypeOf<T>(), &part};
    }
}

/// Makes a record of the type and hands it to `holder` before filling it, so that a failure leaks nothing.
template <class T, class Holder>
void* CreateIn(Holder& holder, const TypeInfo& type) {
    // Both sides must agree: with a `unique_ptr` the left one is false, so a class derived from
    // `Object` throws. The test runs before `Create`, when there is nothing to free yet.
    if (std::same_as<Holder, Owned<T>> != (type.ToObject != nullptr)) {
        throw DataError(type.Name + ": objects are held by Owned, and plain records by the standard pointers");
    }
    void* record = type.Create();
    if constexpr (std::same_as<Holder, std::shared_ptr<T>>) {
        // The first pointer owns the whole record and frees it with the deleter of its real class;
        // the alias made from it points to the `T` part.
        holder = Holder(std::shared_ptr<void>(record, type.Delete), type.Cast<T>(record));
    } else {
        holder = Holder(type.Cast<T>(record));
    }
    // The start of the whole record, not its `T` part, since the table's `Read` and `Copy` work
    // from there.
    return record;
}

template <class T, class Holder>
struct HeldRecordCodec {
    using Plain = std::remove_const_t<T>;

    static void Read(Holder& holder, const Json& json, Reader& reader) {
        // The old record is dropped first, so nothing of it shows through where the new one leaves
        // a field out. A failure in `TypeFor` leaves the holder empty.
        holder = nullptr;
        if (json.IsNull()) return;
        const TypeInfo& type = TypeFor(json, reader, &TypeOf<Plain>, &TypeInfo::Is<Plain>);
        type.Read(CreateIn<T>(holder, type), json, reader);
    }
    static Json Write(const Holder& holder) {
        if (!holder) return {};
        const auto [type, record] = Whole<Plain>(*holder);
        // The flag is true when the real class differs from the declared one, the case where
        // falling back to the declared type would rebuild the wrong class.
        return type.Write(record, *type.Type != typeid(T));
    }
    static void Copy(Holder& to, const Holder& from, const Cloner& cloner) {
        to = nullptr;
        if (!from) return;
        const auto [type, record] = Whole<Plain>(*from);
        type.Copy(CreateIn<T>(to, type), record, cloner);
    }
};

template <class List>
struct ListCodec {
    using Element = typename List::value_type;

    static void Read(List& list, const Json& json, Reader& reader) {
        if (json.IsNull()) return Resize(list, 0);
        const Json::Array& elements = json.AsArray();
        Resize(list, elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            reader.At(std::to_string(i), [&] { Codec<Element>::Read(list[i], elements[i], reader); });
        }
    }
    static Json Write(const List& list) {
        Json::Array elements;
        for (const Element& element : list) elements.push_back(Codec<Element>::Write(element));
        return elements;
    }
    static void Copy(List& to, const List& from, const Cloner& cloner) {
        Resize(to, from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Codec<Element>::Copy(to[i], from[i], cloner);
    }
    static void Resize(List& list, std::size_t size) {
        if constexpr (requires { list.resize(size); }) {
            // A fresh list instead of a resized one, so that elements start from their defaults.
            // Otherwise a record that leaves out a field would keep the value of the old element
            // at that index.
            list = List(size);
        } else if (size != list.size()) {
            // A `std::array` keeps its length, so four entries for an array of three are refused,
            // and so is null.
            throw DataError("expected a list of " + std::to_string(list.size()));
        }
    }
};

}  // namespace detail

/// The table of a record type. A type with virtual functions must have registered itself.
template <class T>
const TypeInfo& TypeOf() {
    if constexpr (std::is_polymorphic_v<T>) {
        static const TypeInfo& type = TypeRegistry::Get(typeid(T));
        return type;
    } else {
        static_assert(Record<T>, "The type needs a field table");
        static const TypeInfo own = detail::Describe<T>();
        // Looked up once, on the first call, and a null result is kept too: a type registered
        // later goes on using `own`.
        static const TypeInfo* registered = TypeRegistry::Find(typeid(T));
        return registered ? *registered : own;
    }
}

template <class T>
AssetKind AssetKindOf() {
    if constexpr (LoadsItself<T>) {
        return {&typeid(T), [](std::string_view key) -> std::shared_ptr<void> {
                    return std::const_pointer_cast<T>(std::shared_ptr<const T>(T::LoadFromKey(key)));
                }};
    } else {
        // There is no loader here, so the kind carries the record table, a test for classes that
        // fit, and a cast to the `T` part of a derived record.
        return {&typeid(T), nullptr, &TypeOf<T>, &TypeInfo::Is<T>,
                [](const TypeInfo& type, void* record) -> void* { return type.Cast<T>(record); }};
    }
}

#define ENGINE_DECLARE_CODEC(T)                                       \
    template <>                                                       \
    struct Codec<T> : detail::PlainCopy<T> {                          \
        static void Read(T& value, const Json& json, Reader& reader); \
        static Json Write(const T& value);                            \
    }
ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Vector2);
ENGINE_DECLARE_CODEC(Vector2Int);
ENGINE_DECLARE_CODEC(Vector3);
ENGINE_DECLARE_CODEC(Vector4);
ENGINE_DECLARE_CODEC(Quaternion);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Rect);
ENGINE_DECLARE_CODEC(Bounds);
ENGINE_DECLARE_CODEC(Json);
ENGINE_DECLARE_CODEC(AssetKey);

template <std::integral T>
struct Codec<T> : detail::PlainCopy<T> {
    static void Read(T& value, const Json& json, Reader&) {
        const std::int64_t wide = json.AsInteger();
        // 300 for an 8-bit unsigned field throws here instead of wrapping to 44.
        if (!std::in_range<T>(wide)) detail::ThrowOutOfRange(wide);
        value = static_cast<T>(wide);
    }
    static Json Write(T value) { return value; }
};

/// Content names its enumerators; stored files hold their numbers.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> : detail::PlainCopy<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        if (reader.IsContent() || json.IsString()) {
            const auto named = ParseEnum<T>(json.AsString());
            if (!named) detail::ThrowUnknownName(json.AsString(), typeid(T));
            value = *named;
        } else {
            // Goes through the integer codec for its range check. A number that fits but belongs
            // to no enumerator is accepted.
            std::underlying_type_t<T> number{};
            Codec<decltype(number)>::Read(number, json, reader);
            value = static_cast<T>(number);
        }
    }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

template <ConvertsItself T>
struct Codec<T> : detail::PlainCopy<T> {
    static void Read(T& value, const Json& json, Reader&) { value = T::FromJson(json); }
    static Json Write(const T& value) { return value.ToJson(); }
};

template <Record T>
    requires(!ConvertsItself<T>)
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        // Null leaves the record as it was, unlike vectors, maps and pointers, which null empties.
        if (!json.IsNull()) TypeOf<T>().Read(&value, json, reader);
    }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value, false); }
    static void Copy(T& to, const T& from, const Cloner& cloner) { TypeOf<T>().Copy(&to, &from, cloner); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        value.reset();
        // Starts from a new `T{}`, so fields left out get their defaults and not what the optional
        // held before.
        if (!json.IsNull()) Codec<T>::Read(value.emplace(T{}), json, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Cloner& cloner) {
        to.reset();
        if (from) Codec<T>::Copy(to.emplace(T{}), *from, cloner);
    }
};

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {};
template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : detail::ListCodec<std::array<T, Size>> {};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    using Map = OrderedMap<Key, Value>;

    static void Read(Map& map, const Json& json, Reader& reader) {
        map.clear();
        if (json.IsNull()) return;
        for (const auto& [text, value] : json.AsObject()) {
            reader.At(text, [&] { Codec<Value>::Read(map[ReadKey(text, reader)], value, reader); });
        }
    }
    static Json Write(const Map& map) {
        Json::Members members;
        for (const auto& [key, value] : map) members.emplace_back(WriteKey(key), Codec<Value>::Write(value));
        return members;
    }
    static void Copy(Map& to, const Map& from, const Cloner& cloner) {
        to.clear();
        for (const auto& [key, value] : from) Codec<Value>::Copy(to[key], value, cloner);
    }

private:
    static Key ReadKey(const std::string& text, Reader& reader) {
        // JSON keys are text, so one that starts with a digit or a minus is turned back into a
        // number: "-3" reaches an integer codec as -3. String keys are exempt, and "007" stays as
        // it is.
        const bool isNumber = !std::same_as<Key, std::string> && text.find_first_of("-0123456789") == 0;
        Key key{};
        Codec<Key>::Read(key, isNumber ? Json(detail::ParseInteger(text)) : Json(text), reader);
        return key;
    }
    static std::string WriteKey(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return EnumName(key);
        } else if constexpr (std::integral<Key>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }
};

template <class T>
struct Codec<std::unique_ptr<T>> : detail::HeldRecordCodec<T, std::unique_ptr<T>> {};
template <class T>
struct Codec<Owned<T>> : detail::HeldRecordCodec<T, Owned<T>> {};

template <class T>
struct Codec<std::shared_ptr<T>> : detail::PlainCopy<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;
    using InPlace = detail::HeldRecordCodec<T, std::shared_ptr<T>>;

    static void Read(std::shared_ptr<T>& value, const Json& json, Reader& reader) {
        if (json.IsNull()) {
            value = nullptr;
        } else if (json.IsString() || LoadsItself<Plain>) {
            // `static_pointer_cast` from `void` adjusts no address, so the pointer must already be
            // to the `T` part; the last function in `AssetKindOf` makes that cast. A self-loading
            // type given anything but text fails in `AsString`.
            value = std::static_pointer_cast<T>(reader.Links().Asset(json.AsString(), AssetKindOf<Plain>()));
        } else if constexpr (!LoadsItself<Plain>) {
            InPlace::Read(value, json, reader);
        }
    }
    static Json Write(const std::shared_ptr<T>& value) {
        if constexpr (LoadsItself<Plain>) {
            // The key isn't known here, so a self-loading asset is stored as null and reads back
            // as empty. Other types are written out in full, even if they came by key.
            return {};
        } else {
            return InPlace::Write(value);
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, Reader& reader) {
        value = nullptr;
        if (json.IsNull()) return;
        // Tests and stores in one step: for an object of another class the cast gives null,
        // `value` becomes empty and the candidate is turned down.
        const auto accept = [&](Object& candidate) { return static_cast<bool>(value = dynamic_cast<T*>(&candidate)); };
        if (!reader.Links().Node(json.AsString(), accept)) detail::ThrowNotA(json.AsString(), typeid(T));
    }
    static Json Write(const Ref<T>&) { return {}; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Cloner& cloner) {
        Object* copy = cloner.CopyOf(from.GetHandle());
        // If the cloner has a copy of the target, the reference moves to it; otherwise it goes on
        // pointing at the original.
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

/// The stored form of a value.
template <class T>
Json ToStoredJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Reads a stored form over `value`; what the document leaves out keeps what it had. Throws `DataError`.
template <class T>
void ReadStoredJson(T& value, const Json& json) {
    Reader reader;
    reader.At("", [&] { Codec<T>::Read(value, json, reader); });
}

/// A deep copy by the field tables: of a record, a list of them, or what a `unique_ptr` or `Owned` holds.
template <class T>
T Clone(const T& original) {
    T copy{};
    Codec<T>::Copy(copy, original, Cloner());
    return copy;
}

}  // namespace engine
