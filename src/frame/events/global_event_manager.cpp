/*
 * Keeps a list of registrations for each event type and delivers an event by walking a copy of its
 * type's list. Registrations are shared between list and copy, so a running publication notices at
 * once when a guard is dropped or a subscriber destroyed. Dead entries are swept out when their
 * type is next subscribed to or published, or by `RemoveDisposedSubscribers`.
 */
#include "frame/events/global_event_manager.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/services.h"
#include "frame/services/log.h"
#include "frame/utils/scopes.h"

namespace events {

namespace {

struct Registration {
    EventHandler Handler;
    bool HeldByGuard = false;

    bool IsAlive() const { return HeldByGuard || Handler.Subscriber.Resolve(); }
};

using Entry = std::shared_ptr<Registration>;

struct Bus {
    std::unordered_map<std::type_index, std::vector<Entry>> Subscribers;
};

void DropDead(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& entry) { return !entry->IsAlive(); });
}

std::vector<Entry>& LiveEntries(const std::type_info& type) {
    std::vector<Entry>& entries = engine::Service<Bus>().Subscribers[type];
    DropDead(entries);
    return entries;
}

}  // namespace

void GlobalEventManager::Subscribe(EventHandler handler) {
    std::vector<Entry>& entries = LiveEntries(*handler.Event);
    const auto isSame = [&](const Entry& entry) { return entry->Handler.Subscriber == handler.Subscriber; };
    if (std::ranges::any_of(entries, isSame)) utils::Log::Error("Double subscribe");
    entries.push_back(std::make_shared<Registration>(std::move(handler)));
}

void GlobalEventManager::Unsubscribe(engine::Handle subscriber) {
    Bus* bus = engine::FindService<Bus>();
    // Entries made by `Listen` carry the empty handle, so an empty `subscriber` would otherwise
    // remove them all.
    if (!bus || subscriber == engine::Handle{}) return;
    for (auto& [type, entries] : bus->Subscribers) {
        std::erase_if(entries, [&](const Entry& entry) { return entry->Handler.Subscriber == subscriber; });
    }
}

engine::Guard GlobalEventManager::Listen(const std::type_info& type, std::function<void(const void*)> deliver) {
    const auto entry = std::make_shared<Registration>(EventHandler{&type, {}, std::move(deliver)}, true);
    LiveEntries(type).push_back(entry);
    // Dropping the guard just clears the flag, and a later sweep erases the entry. The list is
    // thus untouched if this happens during a publication.
    return engine::Guard([entry] { entry->HeldByGuard = false; });
}

void GlobalEventManager::Publish(const std::type_info& type, const void* event) {
    // A handler may subscribe or unsubscribe, which changes the stored list, so the loop needs its
    // own copy.
    helpers::ListScope<Entry> snapshot;
    *snapshot = LiveEntries(type);
    for (const Entry& entry : *snapshot) {
        // Asked again for each entry, since an earlier handler may have destroyed this subscriber.
        if (entry->IsAlive()) entry->Handler.Deliver(event);
    }
}

void GlobalEventManager::UnsubscribeAll() {
    engine::Service<Bus>().Subscribers.clear();
}

void GlobalEventManager::RemoveDisposedSubscribers() {
    for (auto& [type, entries] : engine::Service<Bus>().Subscribers) DropDead(entries);
}

}  // namespace events
