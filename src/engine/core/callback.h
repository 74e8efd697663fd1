#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

namespace detail {
template <class T, class F>
struct PinnedCall {
    T* Target;
    F Function;
};
template <class F>
struct UnownedCall {
    F Function;
};
}  // namespace detail

/// A completion that keeps its object's memory and still runs after the object is destroyed.
template <std::derived_from<Object> T, class F>
detail::PinnedCall<T, F> Pinned(T* object, F function) {
    return {object, std::move(function)};
}

/// A callback that belongs to no object. It may capture only values and `Ref`s (or, in a test, what outlives it).
template <class F>
detail::UnownedCall<F> Unowned(F function) {
    return {std::move(function)};
}

template <class Signature>
class Function;

/// A stored function that names its object, and is skipped once that object is destroyed:
///
///     button->SetCallback({this, &PauseUI::Resume});
///     button->SetCallback({this, [this, id] { Select(id); }});
///     tween.OnComplete(Pinned(this, &Bomb::Blast));
///
/// Calling an empty or dead one does nothing and gives the default result. It may replace itself while it runs. A
/// coroutine bound to a `Callback` is started and not awaited.
template <class Result, class... Args>
class Function<Result(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <class T, class F>
    Function(T* object, F function) : _owner(Ref<T>(object).GetHandle()), _weak(true) {
        if (object) Store(Bind(object, std::move(function)), {});
    }
    template <class T, class F>
    Function(const Ref<T>& object, F function) : Function(object.Get(), std::move(function)) {}
    template <class T, class F>
    Function(detail::PinnedCall<T, F> call) : _owner(call.Target->GetHandle()) {
        Store(Bind(call.Target, std::move(call.Function)), Pin(call.Target));
    }
    template <class F>
    Function(detail::UnownedCall<F> call) {
        Store(std::move(call.Function), {});
    }
    /// Free functions and lambdas that capture nothing cannot dangle.
    template <class F>
        requires(std::is_empty_v<F> || std::is_pointer_v<F>) && std::invocable<F, Args...>
    Function(F function) {
        Store(function, {});
    }

    explicit operator bool() const { return _body && (!_weak || _owner.Resolve()); }
    Handle Owner() const { return _owner; }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto running = _body;
        return running->Call(std::forward<Args>(args)...);
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual Result Call(Args... args) = 0;
    };

    template <class F>
    struct BodyOf final : Body {
        BodyOf(F function, Pin pin) : Keep(std::move(pin)), Target(std::move(function)) {}
        Result Call(Args... args) override { return static_cast<Result>(Target(std::forward<Args>(args)...)); }

        Pin Keep;
        F Target;
    };

    template <class T, class F>
    static auto Bind(T* object, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return [object, function](Args... args) { return (object->*function)(std::forward<Args>(args)...); };
        } else {
            return function;
        }
    }

    template <class F>
    void Store(F function, Pin pin) {
        _body = std::make_shared<BodyOf<F>>(std::move(function), std::move(pin));
    }

    std::shared_ptr<Body> _body;
    Handle _owner;
    bool _weak = false;
};

template <class... Args>
using Callback = Function<void(Args...)>;

}  // namespace engine
