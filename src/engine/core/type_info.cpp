/*
 * Holds the registry of types and callable operations, and does the generic work on records
 * through their field tables. Types are found by C++ type or by name; a TypeInfo then reads,
 * writes or copies a record by visiting its own fields and, through Base and ToBase, those of its
 * bases. Casts between a record and its bases or interfaces go through a thrown pointer once, and
 * their results are cached under a lock.
 */
#include "engine/core/type_info.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/reader.h"

namespace engine {
namespace {

// What follows the class name in a stored type tag.
constexpr std::string_view ModuleName = "Holdout";

struct Registry {
    // A deque, because the two maps below keep pointers to its elements, and the short names are
    // views into their Name strings. Adding at the end of a deque moves none of them.
    std::deque<TypeInfo> Types;
    std::unordered_map<std::type_index, const TypeInfo*> ByType;
    std::unordered_multimap<std::string_view, const TypeInfo*> ByShortName;
    std::deque<Operation> Operations;

    std::mutex ConversionLock;  // the progress file is read on a worker thread
    std::map<std::pair<const TypeInfo*, std::type_index>, bool> Converts;
    // The distance in bytes from a record to its base or interface. One number serves for all
    // records of a type, as the address passed in is always that of exactly this type.
    std::map<std::pair<const TypeInfo*, std::type_index>, std::ptrdiff_t> Offsets;
};

// A local static is built on first use, so registrations that run as static initialisers in other
// source files find it ready, whatever their order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Without a separator, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
// returned.
std::string_view LastPiece(std::string_view name) {
    return name.substr(name.find_last_of(".+:") + 1);
}

}  // namespace

template <class Visit>
void TypeInfo::ForEachField(void* record, Visit visit) const {
    for (const FieldInfo& field : Fields) visit(field, field.Address(record));
    if (Base) Base()->ForEachField(ToBase(record), visit);
}

std::string_view TypeInfo::ShortName() const {
    return LastPiece(Name);
}

// The type's own fields are searched first, so one of them hides a base field of the same name.
FieldAccess TypeInfo::FindField(void* record, std::string_view name) const {
    const auto own = std::ranges::find(Fields, name, &FieldInfo::Name);
    if (own != Fields.end()) return {own->Address(record), own->Value};
    return Base ? Base()->FindField(ToBase(record), name) : FieldAccess{};
}

// Walks the keys of the JSON, not the fields, so a field that the JSON leaves out keeps its
// present value. An unknown key is an error in content and is skipped in a stored file. When a
// field throws, the record stays partly filled and FieldsSet does not run.
void TypeInfo::Read(void* record, const Json& json, Reader& reader) const {
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "$type") continue;
        reader.At(key, [&] {
            if (const FieldAccess field = FindField(record, key)) {
                field.Value->Read(field.Address, value, reader);
            } else if (reader.IsContent()) {
                throw DataError(fmt::format("{} has no such field", ShortName()));
            }
        });
    }
    if (FieldsSet) FieldsSet(record);
    if (reader.IsContent()) reader.Links().OnRecordRead(*this, record, reader);
}

Json TypeInfo::Write(const void* record, bool tagged) const {
    Json::Members members;
    if (tagged) members.emplace_back("$type", fmt::format("{}, {}", Name, ModuleName));
    // The const_cast is there because the field table takes mutable addresses; the values are only
    // read.
    ForEachField(const_cast<void*>(record), [&](const FieldInfo& field, const void* value) {
        if (Json json = field.Value->Write(value); !json.IsNull()) members.emplace_back(field.Name, std::move(json));
    });
    return members;
}

void TypeInfo::Copy(void* to, const void* from, const Cloner& cloner) const {
    // Both records have the same type and so the same layout. With to at 1000 and from at 1600 the
    // distance is 600, and the field at 1024 is copied from 1624.
    const std::ptrdiff_t distance = static_cast<const char*>(from) - static_cast<char*>(to);
    ForEachField(to, [&](const FieldInfo& field, void* value) {
        field.Value->Copy(value, static_cast<char*>(value) + distance, cloner);
    });
    if (FieldsSet) FieldsSet(to);
}

bool TypeInfo::Converts(const std::type_info& target, Catcher catcher) const {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.ConversionLock);
    const auto [entry, isNew] = registry.Converts.try_emplace({this, target});
    // A null pointer is enough here: a catch clause matches by the pointer's type, not its value,
    // so the question needs no record.
    if (void* nothing = nullptr; isNew) entry->second = catcher(*this, nothing);
    return entry->second;
}

void* TypeInfo::Convert(void* record, const std::type_info& target, Catcher catcher) const {
    if (target == *Type) return record;
    // Converts takes the same lock, which is not recursive, so it has to finish before the lock
    // below is taken.
    if (!record || !Converts(target, catcher)) return nullptr;
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.ConversionLock);
    const auto [entry, isNew] = registry.Offsets.try_emplace({this, target});
    // The first cast measures the offset on a real record: 1000 caught as 1016 stores 16, and a
    // later record at 2000 gives 2016 without a throw.
    if (void* converted = record; isNew && catcher(*this, converted)) {
        entry->second = static_cast<char*>(converted) - static_cast<char*>(record);
    }
    return static_cast<char*>(record) + entry->second;
}

bool TypeRegistry::Add(TypeInfo type, std::string_view name) {
    Registry& registry = TheRegistry();
    // The name has to be final before the type is indexed, since the short name is a view into it.
    if (!name.empty()) type.Name = name;
    const TypeInfo& added = registry.Types.emplace_back(std::move(type));
    registry.ByType.emplace(*added.Type, &added);
    registry.ByShortName.emplace(added.ShortName(), &added);
    return true;
}

bool TypeRegistry::Add(Operation operation) {
    TheRegistry().Operations.push_back(operation);
    return true;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    const auto found = TheRegistry().ByType.find(type);
    return found == TheRegistry().ByType.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(const std::type_info& type) {
    if (const TypeInfo* found = Find(type)) return *found;
    throw DataError(CppNameOf(type) + " lacks its ENGINE_REGISTER");
}

// A name without separators matches on the last piece alone; a longer one must equal the full
// name. With a.Door and b.Door registered, "Door" is ambiguous unless fits rules one out, while
// "a.Door" finds the first.
const TypeInfo& TypeRegistry::Named(std::string_view name, bool (TypeInfo::*fits)() const) {
    const bool isShort = LastPiece(name) == name;
    const TypeInfo* match = nullptr;
    for (auto [entry, end] = TheRegistry().ByShortName.equal_range(LastPiece(name)); entry != end; ++entry) {
        const TypeInfo& type = *entry->second;
        if ((!isShort && type.Name != name) || (fits && !(type.*fits)())) continue;
        if (match) throw DataError(fmt::format("\"{}\" may be {} or {}", name, match->Name, type.Name));
        match = &type;
    }
    if (!match) throw DataError(fmt::format("no type \"{}\" fits here", name));
    return *match;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo& type : TheRegistry().Types) types.push_back(&type);
    std::ranges::sort(types, {}, &TypeInfo::Name);
    return types;
}

const Operation* TypeRegistry::FindOperation(Object& target, std::string_view name) {
    for (const Operation& operation : TheRegistry().Operations) {
        // Classes may share an operation name; the first one registered that fits the target is
        // taken.
        if (operation.Name == name && operation.Fits(target)) return &operation;
    }
    return nullptr;
}

std::string CppNameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and
    // then the raw name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string FullNameOf(const std::type_info& type) {
    const TypeInfo* registered = TypeRegistry::Find(type);
    return registered ? registered->Name : CppNameOf(type);
}

std::string ShortNameOf(const std::type_info& type) {
    // The string is copied because the view points into a temporary that ends with this statement.
    return std::string(LastPiece(FullNameOf(type)));
}

FieldAccess FindField(Object& object, std::string_view name) {
    const TypeInfo* type = TypeRegistry::Find(typeid(object));
    // The cast to void* gives the address of the most derived object, which is what the table of
    // the dynamic type expects.
    return type ? type->FindField(dynamic_cast<void*>(&object), name) : FieldAccess{};
}

}  // namespace engine
