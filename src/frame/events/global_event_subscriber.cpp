#include "frame/events/global_event_subscriber.h"

#include <algorithm>

namespace events {

void GlobalEventSubscriber::Subscribe() {
    _subscribed = true;
    for (const EventHandler& handler : _handlers) GlobalEventManager::Subscribe(handler);
}

void GlobalEventSubscriber::Unsubscribe() {
    _subscribed = false;
    if (!_handlers.empty()) GlobalEventManager::Unsubscribe(_handlers.front().Subscriber);
}

void GlobalEventSubscriber::AddHandler(EventHandler handler) {
    // A base that named the event first keeps it; the derived class overrides its OnEvent.
    if (std::ranges::any_of(_handlers, [&](const EventHandler& known) { return *known.Event == *handler.Event; }))
        return;
    if (_subscribed) GlobalEventManager::Subscribe(handler);
    _handlers.push_back(std::move(handler));
}

}  // namespace events
