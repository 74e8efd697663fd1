#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/tasks/waits.h"
#include "frame/events/global_event_manager.h"

namespace events {

/// Lets a task wait for an event that meets a condition. It listens from its construction until it is dropped, so make
/// it before whatever causes the event:
///
///     EventAwaiter<UIClosedEvent> closed([&](const UIClosedEvent& e) { return e.Ui == popup; });
///     co_await closed.Wait();
template <IEvent E>
class EventAwaiter final {
public:
    explicit EventAwaiter(std::function<bool(const E&)> eventPredicate = {})
        : _subscription(GlobalEventManager::Listen<E>([state = _state, eventPredicate](const E& event) {
              if (!eventPredicate || eventPredicate(event)) state->Event.emplace(event);
          })) {}
    EventAwaiter(const EventAwaiter&) = delete;
    EventAwaiter& operator=(const EventAwaiter&) = delete;
    ~EventAwaiter() { Dispose(); }

    /// Gives the latest matching event, in the update phase after it came.
    engine::Task<E> Wait(engine::CancellationToken token = {}) const {
        return Poll(engine::TaskScope::WholeRun(), _state, std::move(token));
    }

    /// Stops listening. A wait that nothing has matched ends cancelled.
    void Dispose() {
        _subscription.Release();
        _state->Disposed = true;
    }

private:
    struct State {
        std::optional<E> Event;
        bool Disposed = false;
    };

    static engine::Task<E> Poll(engine::TaskScope, std::shared_ptr<State> state, engine::CancellationToken token) {
        co_await engine::WaitUntil([&] { return state->Event || state->Disposed; }, token);
        if (!state->Event) throw engine::Cancelled();
        co_return *state->Event;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
    engine::Guard _subscription;
};

}  // namespace events
