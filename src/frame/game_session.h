#pragma once

#include <memory>

#include "frame/managers_hub.h"

namespace command_processor {
class BaseCommand;
}
namespace configs {
class Configs;
}
namespace fsm {
class FSM;
class GameStateBase;
}  // namespace fsm
namespace managers {
class AnalyticsManager;
class LocalNotificationsManager;
}  // namespace managers
namespace pp {
class IPlayerProgress;
class PlayerProgress;
}  // namespace pp
namespace ui {
class UiManager;
}

/// The root of the running game: the state machine, the configs, the managers, the screens and the player's progress.
/// There is one, and everything reaches it through the static operations, which throw while there is none.
class GameSession final : public Object {
public:
    GameSession();
    ~GameSession() override;
    void Dispose();

    static bool IsRunning();
    static void DisposeGS();

    /// False until start-up has read or created the progress; asking for it before then throws.
    static bool HasPlayerProgress();
    static pp::IPlayerProgress& PlayerProgress();
    /// The one road to the writable progress.
    static pp::PlayerProgress& GetPlayerProgress(const command_processor::BaseCommand* cmd);
    static configs::Configs& Configs();
    static ui::UiManager& UiManager();

    template <class T>
    static T& GetManager() {
        return Instance()._managers.Get<T>();
    }
    template <class T>
    static bool HasManager() {
        return IsRunning() && Instance()._managers.Has<T>();
    }

    /// Asks for the change and returns; it begins at the end of the frame.
    static void SetState(Owned<fsm::GameStateBase> state);
    static Ref<fsm::GameStateBase> State();
    static void Update();
    static void FixedUpdate();
    static void LateUpdate();

    // The start-up loaders complete the session through these.
    static void OnAnalyticsLoaded(Owned<managers::AnalyticsManager> analyticsManager);
    static void CreateSessionTracker();
    static void OnPlayerProgressLoaded(std::shared_ptr<pp::PlayerProgress> playerProgress);
    static void InitializeManagersWithPPDependency();
    static void SetLocalNotificationManager(Owned<managers::LocalNotificationsManager> manager);

private:
    static GameSession& Instance();

    static inline Ref<GameSession> _instance;
    Owned<fsm::FSM> _fsm;
    std::shared_ptr<configs::Configs> _configs;
    managers::ManagersHub _managers;
    Owned<ui::UiManager> _uiManager;
    std::shared_ptr<pp::PlayerProgress> _playerProgress;
};
