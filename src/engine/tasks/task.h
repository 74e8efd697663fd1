#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>

#include "engine/tasks/scheduler.h"

namespace engine {

namespace detail {

template <class T>
struct ResultState : TaskState {
    std::optional<T> Value;
};
template <>
struct ResultState<void> : TaskState {};

template <class T>
class TaskWait final : public Wait {
public:
    TaskWait(std::shared_ptr<ResultState<T>> state, CancellationToken token)
        : Wait(WaitPhase::Update, std::move(token)), _result(std::move(state)) {
        _awaited = _result.get();
    }

    bool await_ready() const { return !_result || _result->Done; }
    T await_resume() const {
        Wait::await_resume();
        if (!_result) {
            if constexpr (std::is_void_v<T> || std::is_default_constructible_v<T>) {
                return T();
            } else {
                throw std::logic_error("An empty task has no result");
            }
        }
        _result->RethrowFailure();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_result->Value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_result->Value);
        }
    }

private:
    bool IsOver() override { return false; }

    std::shared_ptr<ResultState<T>> _result;
};

}  // namespace detail

/// An asynchronous flow. It starts at once and runs to its first real wait; the handle may be awaited any number of
/// times, kept, or dropped with `Forget`. The default task is finished, with the default result.
///
/// A coroutine is a method of an `Object`, which it pins and whose scope it belongs to, or a static function whose
/// first parameter is its `TaskScope`. Parameters are taken by value: no references, pointers or views.
template <class T = void>
class [[nodiscard]] Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<detail::ResultState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->Done; }
    /// The result of a finished task, or its failure thrown.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has not finished");
        return Until({}).await_resume();
    }

    /// Lets the task run on alone. A failure will be logged.
    void Forget() && { _state = nullptr; }
    /// Cancels the task's present and future waits, so that it runs no further.
    void Stop() const {
        if (_state) _state->Stopped = true;
    }
    /// Neither finished nor stopped.
    bool IsRunning() const { return !IsDone() && !_state->Stopped; }

    /// `co_await task.Until(token)`: the token ends this wait, while the task runs on.
    detail::TaskWait<T> Until(CancellationToken token) const { return {_state, std::move(token)}; }
    detail::TaskWait<T> operator co_await() const { return Until({}); }

private:
    std::shared_ptr<detail::ResultState<T>> _state;
};

/// A task that is ended by hand, for turning a callback into something to await. Only the first ending counts, and the
/// awaiters resume inside that call. Copies share one task.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->Done; }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (IsDone()) return;
        if constexpr (!std::is_void_v<T>) _state->Value.emplace(std::forward<Value>(value)...);
        Finish();
    }
    void Fail(std::exception_ptr failure) const {
        if (IsDone()) return;
        _state->Failure = std::move(failure);
        Finish();
    }
    void Cancel() const { Fail(std::make_exception_ptr(Cancelled())); }

private:
    void Finish() const {
        const auto state = _state;  // an awaiter may drop this source
        state->Finish();
    }

    std::shared_ptr<detail::ResultState<T>> _state = std::make_shared<detail::ResultState<T>>();
};

template <class T>
Task<T> Finished(T value) {
    TaskSource<T> source;
    source.Complete(std::move(value));
    return source.GetTask();
}

namespace detail {

class PromiseBase {
protected:
    explicit PromiseBase(const Object* owner);
    ~PromiseBase();
    void Fail(TaskState& state) const;

private:
    Pin _owner;
};

template <class T>
class PromiseOf : public PromiseBase {
public:
    template <class... Rest>
    explicit PromiseOf(const Object& owner, const Rest&...) : PromiseBase(&owner) {
        _state->Scope = owner.Scope();
    }
    template <class... Rest>
    explicit PromiseOf(TaskScope scope, const Rest&...) : PromiseBase(nullptr) {
        _state->Scope = scope;
    }

    // The frame goes before the awaiters resume, so its guards and its pin are released by then.
    struct Ending : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> task) noexcept {
            const auto state = std::move(task.promise()._state);
            task.destroy();
            state->Finish();
        }
    };

    Task<T> get_return_object() { return Task<T>(_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    Ending final_suspend() noexcept { return {}; }
    void unhandled_exception() { Fail(*_state); }
    TaskState& State() const { return *_state; }

protected:
    std::shared_ptr<ResultState<T>> _state = std::make_shared<ResultState<T>>();
};

template <class T>
struct Promise : PromiseOf<T> {
    using PromiseOf<T>::PromiseOf;
    void return_value(T value) { this->_state->Value.emplace(std::move(value)); }
};
template <>
struct Promise<void> : PromiseOf<void> {
    using PromiseOf<void>::PromiseOf;
    void return_void() {}
};

template <class T>
concept Borrowed =
    std::is_reference_v<T> || std::is_pointer_v<T> || std::ranges::enable_borrowed_range<std::remove_cv_t<T>>;

template <class T>
concept TaskHome =
    std::same_as<T, TaskScope> || (std::is_lvalue_reference_v<T> && std::derived_from<std::remove_cvref_t<T>, Object>);

template <class... Args>
inline constexpr bool IsSafeCoroutine = false;
template <class First, class... Rest>
inline constexpr bool IsSafeCoroutine<First, Rest...> = TaskHome<First> && !(Borrowed<Rest> || ...);

}  // namespace detail
}  // namespace engine

template <class T, class... Args>
struct std::coroutine_traits<engine::Task<T>, Args...> {
    static_assert(engine::detail::IsSafeCoroutine<Args...>,
                  "A coroutine is a method of an Object or takes a TaskScope first, and takes all else by value");
    using promise_type = engine::detail::Promise<T>;
};
