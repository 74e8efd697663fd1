#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace lobby {
class LobbyCore;
}

namespace fsm {

/// Builds the lobby behind the loading screen, and takes that away once its bar has caught up.
class InitialLobbyLoader final : public GameLoaderBase {
public:
    /// Hands the lobby controller over to its state.
    Owned<lobby::LobbyCore> TakeCore() { return std::move(_core); }
    TaskScope Visit() const { return _visit; }
    bool AffectsProgressBar() const override { return false; }

private:
    Task<> LoadInternal() override;

    Owned<lobby::LobbyCore> _core;
    TaskScope _visit;
};

}  // namespace fsm
