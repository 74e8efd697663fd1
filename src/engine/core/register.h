#pragma once

#include "engine/core/codecs.h"

namespace engine::detail {

template <class T>
bool Register(std::string_view name = {}) {
    return TypeRegistry::Add(Describe<T>(), name);
}

template <class T, auto Method, class Result, class Class, class... Args>
bool RegisterOperation(std::string_view name, Result (Class::*)(Args...)) {
    static_assert(sizeof...(Args) <= 1, "Content passes at most one argument");
    const auto call = [](Object* target, [[maybe_unused]] const Json& argument) {
        std::tuple<std::remove_cvref_t<Args>...> values;
        std::apply(
            [&](auto&... value) {
                (ReadStoredJson(value, argument), ...);
                if (target) static_cast<void>((static_cast<T*>(target)->*Method)(value...));
            },
            values);
    };
    return TypeRegistry::Add(
        Operation{name, [](Object& target) { return dynamic_cast<T*>(&target) != nullptr; }, call});
}

}  // namespace engine::detail

#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_AT_START [[maybe_unused]] static const bool ENGINE_JOIN(registered, __COUNTER__)

/// Makes a type known by name. It goes in the type's source file, which must see the full types of its fields. Every
/// class with a field table and virtual functions needs it, abstract bases too, and so does the root record of an
/// asset. The optional second argument is the dotted full name to print and store; content may use its last piece.
#define ENGINE_REGISTER(Class, ...) ENGINE_AT_START = ::engine::detail::Register<Class>(__VA_ARGS__);

/// Lets a `CallbackList` in content call a public method by its name.
#define ENGINE_OPERATION(Class, Method) \
    ENGINE_AT_START = ::engine::detail::RegisterOperation<Class, &Class::Method>(#Method, &Class::Method);
