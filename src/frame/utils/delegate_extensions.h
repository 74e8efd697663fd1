#pragma once

#include "engine/core/signal.h"
#include "engine/tasks/task.h"

namespace utils {

/// Callbacks and listener sets. Calling an empty `Callback` directly is just as safe as `InvokeSafe`.
struct DelegateExtensions final {
    template <class Function, class... Args>
    static void InvokeSafe(const Function& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }

    template <class... Args>
    static void RemoveAllListeners(engine::Signal<Args...>& listeners) {
        listeners.Clear();
    }

    /// An action that starts the task and does not wait for it.
    static engine::Callback<> ToAction(engine::Function<engine::Task<>()> start) {
        return engine::Unowned([start] { start().Forget(); });
    }
};

/// Liveness and casts of references.
struct SystemObjectExtensions final {
    static bool IsNativeObjectAlive(const engine::Object& object) { return !object.IsDestroyed(); }

    /// Takes a `Ref` or any other pointer. An inactive pooled object is alive.
    template <class Pointer>
    static bool IsAlive(const Pointer& object) {
        if constexpr (requires { IsNativeObjectAlive(*object); }) {
            return object && IsNativeObjectAlive(*object);
        } else {
            return static_cast<bool>(object);
        }
    }
    template <class Pointer>
    static bool IsNullOrDead(const Pointer& object) {
        return !IsAlive(object);
    }

    /// Nothing stays nothing; an object of another type throws `std::bad_cast`.
    template <class T, class From>
    static engine::Ref<T> Cast(const engine::Ref<From>& object) {
        return object ? &dynamic_cast<T&>(*object) : nullptr;
    }
    template <class T, class From>
    static bool TryCast(const engine::Ref<From>& object, engine::Ref<T>& value) {
        value = object.template As<T>();
        return static_cast<bool>(value);
    }
};

}  // namespace utils
