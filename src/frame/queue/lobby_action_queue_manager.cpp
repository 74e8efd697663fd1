/*
 * Opens the queue once the lobby state has been entered and closes it as soon as that state begins
 * to exit.
 */
#include "frame/queue/lobby_action_queue_manager.h"

#include "frame/events/common_events.h"
#include "frame/fsm/lobby_state.h"

namespace managers {

LobbyActionQueueManager::LobbyActionQueueManager() {
    Handles<events::OnGameStateEnterFinishedEvent, events::OnGameStateExitStartedEvent>(*this);
}

void LobbyActionQueueManager::OnEvent(const events::OnGameStateEnterFinishedEvent& event) {
    if (!event.GameState.As<fsm::LobbyState>()) return;
    // Set first, because TriggerQueue asks CanBeTriggeredNow.
    _isInLobby = true;
    TriggerQueue();
}

void LobbyActionQueueManager::OnEvent(const events::OnGameStateExitStartedEvent& event) {
    if (!event.GameState.As<fsm::LobbyState>()) return;
    // Lowered before clearing, so that nothing new may start meanwhile.
    _isInLobby = false;
    ClearActions();
}

}  // namespace managers
