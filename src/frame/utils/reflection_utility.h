#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/type_info.h"

namespace utils {

/// Queries over the types and operations that have registered with the engine.
struct ReflectionUtility final {
    using Types = std::vector<const engine::TypeInfo*>;

    /// The creatable types that are a `T`, ordered by their short names.
    template <class T>
    static Types GetInterfaceImplementationClasses() {
        Types types = engine::TypeRegistry::All();
        std::erase_if(types, [](const engine::TypeInfo* type) { return !type->Create || !type->Is<T>(); });
        std::ranges::stable_sort(types, {}, &engine::TypeInfo::ShortName);
        return types;
    }

    /// The same without `T` itself.
    template <class T>
    static Types GetInheritedClasses() {
        Types types = GetInterfaceImplementationClasses<T>();
        std::erase(types, engine::TypeRegistry::Find(typeid(T)));
        return types;
    }

    template <class T>
    static const engine::TypeInfo& GetInheritedType(std::string_view typeName) {
        for (const engine::TypeInfo* type : GetInheritedClasses<T>()) {
            if (type->ShortName() == typeName) return *type;
        }
        throw std::logic_error("No derived class is named " + std::string(typeName));
    }

    /// A callback for the target's registered operation of that name; empty when it has none.
    static engine::Callback<> CreateDelegate(engine::Object& target, std::string_view methodName) {
        const engine::Operation* operation = engine::TypeRegistry::FindOperation(target, methodName);
        if (!operation) return nullptr;
        return {&target, [&target, call = operation->Call] { call(&target, {}); }};
    }
};

}  // namespace utils
