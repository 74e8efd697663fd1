#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"

namespace engine {

class Cloner;
class Reader;

/// What can be done with a value of some C++ type, given only its address.
struct ValueType {
    const std::type_info* Type;
    void (*Read)(void* value, const Json& json, Reader& reader);
    Json (*Write)(const void* value);
    void (*Copy)(void* to, const void* from, const Cloner& cloner);
};

struct FieldInfo {
    std::string_view Name;
    const ValueType* Value;
    void* (*Address)(void* record);
};

/// One field of one record.
struct FieldAccess {
    void* Address = nullptr;
    const ValueType* Value = nullptr;

    explicit operator bool() const { return Address != nullptr; }
    /// The field, if it is exactly a `T`.
    template <class T>
    T* As() const {
        return Value && *Value->Type == typeid(T) ? static_cast<T*>(Address) : nullptr;
    }
};

/// The field table of a record type. Record addresses passed to it are those of exactly this type.
class TypeInfo {
public:
    const std::type_info* Type = nullptr;
    /// The dotted full name, as printed and stored.
    std::string Name;
    /// The type's own fields, without its base's.
    std::vector<FieldInfo> Fields;
    const TypeInfo* (*Base)() = nullptr;
    void* (*ToBase)(void* record) = nullptr;
    /// Null for an abstract type or one that needs arguments.
    void* (*Create)() = nullptr;
    /// Set for plain records; objects are destroyed by their owner.
    void (*Delete)(void* record) = nullptr;
    /// Set for objects.
    Object* (*ToObject)(void* record) = nullptr;
    void (*FieldsSet)(void* record) = nullptr;
    void (*ThrowPointer)(void* record) = nullptr;

    /// The last piece of the name.
    std::string_view ShortName() const;
    /// Searches the bases too.
    FieldAccess FindField(void* record, std::string_view name) const;

    void Read(void* record, const Json& json, Reader& reader) const;
    /// The stored form: own fields before the base's, without the empty ones.
    Json Write(const void* record, bool tagged) const;
    void Copy(void* to, const void* from, const Cloner& cloner) const;

    /// The record as one of its bases or interfaces, or null.
    template <class T>
    T* Cast(void* record) const {
        return static_cast<T*>(Convert(record, typeid(T), &CatchPointer<T>));
    }
    template <class T>
    bool Is() const {
        return Converts(typeid(T), &CatchPointer<T>);
    }

private:
    using Catcher = bool (*)(const TypeInfo&, void*&);

    // Catching is the one way in standard C++ to convert a pointer whose type is known only at run time. The answers
    // are cached.
    template <class T>
    static bool CatchPointer(const TypeInfo& type, void*& record) {
        try {
            type.ThrowPointer(record);
        } catch (const T* converted) {
            record = const_cast<std::remove_const_t<T>*>(converted);
            return true;
        } catch (...) {
            record = nullptr;
        }
        return false;
    }

    void* Convert(void* record, const std::type_info& target, Catcher catcher) const;
    bool Converts(const std::type_info& target, Catcher catcher) const;
    template <class Visit>
    void ForEachField(void* record, Visit visit) const;
};

/// A method that content may call by name, with at most one plain argument.
struct Operation {
    std::string_view Name;
    bool (*Fits)(Object& target);
    /// With a null target it only checks the argument.
    void (*Call)(Object* target, const Json& argument);
};

/// Every type that has registered itself. It is filled before `main` and only read afterwards.
class TypeRegistry {
public:
    static bool Add(TypeInfo type, std::string_view name);
    static bool Add(Operation operation);

    static const TypeInfo* Find(const std::type_info& type);
    /// Throws for a type that has not registered.
    static const TypeInfo& Get(const std::type_info& type);
    /// The one type of that full or short name for which `fits` holds; throws `DataError` otherwise.
    static const TypeInfo& Named(std::string_view name, bool (TypeInfo::*fits)() const);
    /// Ordered by name.
    static std::vector<const TypeInfo*> All();
    static const Operation* FindOperation(Object& target, std::string_view name);
};

/// The type as C++ spells it.
std::string CppNameOf(const std::type_info& type);
/// The dotted name under which the type registered, or else its C++ name.
std::string FullNameOf(const std::type_info& type);
/// The class's name without namespaces.
std::string ShortNameOf(const std::type_info& type);
/// A field of an object by name, for animation and tests.
FieldAccess FindField(Object& object, std::string_view name);

}  // namespace engine
