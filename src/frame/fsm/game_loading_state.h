#pragma once

#include "frame/fsm/game_state_base.h"
#include "frame/fsm/loaders/game_loader_base.h"

namespace events {
struct GameLoaderCompletedEvent;
}

namespace fsm {

class InitialLobbyLoader;

/// The first state: it runs the graph of start-up loaders, then asks for the lobby. A loader that fails ends the
/// program.
class GameLoadingState final : public GameStateBase {
public:
    GameLoadingState();

    using GameStateBase::OnEvent;
    void OnEvent(const events::GameLoaderCompletedEvent& event);

private:
    Task<> OnEnter(Ref<GameStateBase> from) override;
    Task<> OnExit() override;

    template <class Loader, class... Args>
    Ref<Loader> AddLoader(Args... args);
    /// Gives the loader that builds the lobby.
    Ref<InitialLobbyLoader> BuildGraph();

    std::vector<Owned<GameLoaderBase>> _loaders;
};

}  // namespace fsm
