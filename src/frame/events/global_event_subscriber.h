#pragma once

#include <vector>

#include "frame/events/global_event_manager.h"

namespace events {

/// For a family of objects whose base decides when they are on the bus (states, screens, queue actions), while each
/// class of the family says in its constructor what it handles:
///
///     HeroesUI() { Handles<HeroLevelUpEvent, HeroUnlockedEvent>(*this); }
class GlobalEventSubscriber {
protected:
    GlobalEventSubscriber() = default;
    ~GlobalEventSubscriber() = default;

    /// Takes effect at once when the object is on the bus already.
    template <IEvent... Events, std::derived_from<engine::Object> Self>
    void Handles(Self& self) {
        (AddHandler(EventHandler::Of<Events>(self)), ...);
    }

    void Subscribe();
    void Unsubscribe();
    bool IsSubscribed() const { return _subscribed; }

private:
    void AddHandler(EventHandler handler);

    std::vector<EventHandler> _handlers;
    bool _subscribed = false;
};

}  // namespace events
