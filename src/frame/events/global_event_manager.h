#pragma once

#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"

namespace events {

/// An event is a plain record, known to the bus by its exact type.
template <class E>
concept IEvent = std::is_class_v<E> && std::is_copy_constructible_v<E>;

template <class S, class E>
concept ISubscriber = requires(S& subscriber, const E& event) { subscriber.OnEvent(event); };

/// The bus starts such a handler and does not wait for it.
template <class S, class E>
concept IAsyncSubscriber = requires(S& subscriber, const E& event) { subscriber.OnEventAsync(event).Forget(); };

/// How to hand one type of event to one object.
struct EventHandler {
    template <IEvent E, std::derived_from<engine::Object> S>
    static EventHandler Of(S& subscriber) {
        static_assert(ISubscriber<S, E> || IAsyncSubscriber<S, E>,
                      "Needs a public OnEvent(const E&) or OnEventAsync(E)");
        return {&typeid(E), subscriber.GetHandle(), [&subscriber](const void* event) {
                    if constexpr (ISubscriber<S, E>) {
                        subscriber.OnEvent(*static_cast<const E*>(event));
                    } else {
                        subscriber.OnEventAsync(*static_cast<const E*>(event)).Forget();
                    }
                }};
    }

    const std::type_info* Event;
    engine::Handle Subscriber;
    std::function<void(const void* event)> Deliver;
};

/// The game's one publish/subscribe bus. An event reaches the subscribers of exactly its type at once, in the order in
/// which they subscribed. Subscribing and unsubscribing during a publication count from the next one, but a destroyed
/// subscriber is never called. A handler's exception ends the publication and reaches the publisher.
///
///     GlobalEventManager::Subscribe<UIShowEvent, UIHideEvent>(*this);  // calls the public OnEvent overloads
///     GlobalEventManager::Publish(HeroSelectedEvent{heroId});
class GlobalEventManager final {
public:
    /// Lasts until `Unsubscribe` or the end of the object. Subscribing twice logs an error and delivers twice.
    template <IEvent... Events, std::derived_from<engine::Object> S>
    static void Subscribe(S& subscriber) {
        static_assert(sizeof...(Events) > 0, "Name the events to subscribe to");
        (Subscribe(EventHandler::Of<Events>(subscriber)), ...);
    }
    static void Subscribe(EventHandler handler);
    /// Ends every subscription of the object.
    static void Unsubscribe(const engine::Object& subscriber) { Unsubscribe(subscriber.GetHandle()); }
    static void Unsubscribe(engine::Handle subscriber);

    /// For what is no `Object`: the handler runs until the guard is dropped, and so may capture the guard's holder.
    template <IEvent E, class Handler>
    static engine::Guard Listen(Handler handler) {
        return Listen(typeid(E), [handler](const void* event) { handler(*static_cast<const E*>(event)); });
    }

    template <IEvent E>
    static void Publish(const E& event) {
        Publish(typeid(E), &event);
    }

    static void UnsubscribeAll();
    static void RemoveDisposedSubscribers();

private:
    static engine::Guard Listen(const std::type_info& type, std::function<void(const void*)> deliver);
    static void Publish(const std::type_info& type, const void* event);
};

}  // namespace events
