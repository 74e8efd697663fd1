/*
 * Shows a persistent cover object while a counter is above zero. Screen creation events, guards
 * and direct calls all raise and lower that one counter, and each change updates the cover.
 * Overlapping requests therefore keep it up until the last one is taken back: with two screens in
 * creation the count goes 1, 2, 1, 0.
 */
#include "ui/blocking/internal_input_blocker_manager.h"

#include "engine/core/register.h"
#include "frame/engine/resources_helper.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "ui/ui_base.h"

namespace ui {

/// Marks the blocker's object. It is switched as a plain object, and the screen manager never hears of it.
class InternalInputBlockerUI final : public UiBase {
    ENGINE_FIELDS(InternalInputBlockerUI, UiBase)
};
ENGINE_REGISTER(InternalInputBlockerUI)

InternalInputBlockerManager::InternalInputBlockerManager()
    : _blocker(helpers::ResourcesHelper::InstantiateUITemplate("InternalInputBlocker")) {
    events::GlobalEventManager::Subscribe<events::UIStartedCreating, events::UICreatedEvent>(*this);
    _blocker->MakePersistent();
    // The count is still 0 here, so this hides the new object.
    Actualize();
}

void InternalInputBlockerManager::Dispose() {
    // Ends the subscription made in the constructor, so that no event reaches a disposed manager.
    events::GlobalEventManager::Unsubscribe(*this);
}

Guard InternalInputBlockerManager::Block() {
    const Ref<InternalInputBlockerManager> manager = GameSession::GetManager<InternalInputBlockerManager>();
    manager->Add();
    // The guard keeps a reference to the manager it raised and lowers that same one, and does
    // nothing if the manager is gone by then.
    return Guard([manager] {
        if (manager) manager->Remove();
    });
}

void InternalInputBlockerManager::Increment() {
    GameSession::GetManager<InternalInputBlockerManager>().Add();
}

void InternalInputBlockerManager::Decrement() {
    GameSession::GetManager<InternalInputBlockerManager>().Remove();
}

void InternalInputBlockerManager::Add() {
    ++_counter;
    Actualize();
}

void InternalInputBlockerManager::Remove() {
    --_counter;
    Actualize();
}

void InternalInputBlockerManager::Actualize() {
    if (_blocker) _blocker->SetActive(IsBlocking());
}

}  // namespace ui
