#pragma once

#include "frame/queue/base_action_queue_manager.h"

namespace events {
struct OnGameStateEnterFinishedEvent;
struct OnGameStateExitStartedEvent;
}  // namespace events

namespace managers {

/// The lobby's queue. Actions wait until the lobby has been entered, and are lost when it is left.
class LobbyActionQueueManager final : public BaseActionQueueManager {
public:
    LobbyActionQueueManager();

    void OnEvent(const events::OnGameStateEnterFinishedEvent& event);
    void OnEvent(const events::OnGameStateExitStartedEvent& event);

private:
    bool CanBeTriggeredNow() const override { return _isInLobby; }

    bool _isInLobby = false;
};

}  // namespace managers
