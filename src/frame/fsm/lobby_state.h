#pragma once

#include "frame/fsm/curtained_state.h"

namespace lobby {
class LobbyCore;
}

namespace fsm {

/// A visit to the lobby. The first one is handed the controller that start-up built; later ones build their own
/// behind the curtain.
class LobbyState final : public CurtainedState {
public:
    LobbyState();
    /// `scope` is the one in which the controller was built.
    LobbyState(Owned<lobby::LobbyCore> core, TaskScope scope);

    Ref<IDisposable> GetDisposableUnderCurtain() const override;

private:
    Task<> OnEnter(Ref<GameStateBase> from) override;
    Task<> OnExit() override;
    Task<> LoadWithCurtain(Ref<GameStateBase> from);

    Owned<lobby::LobbyCore> _core;
};

}  // namespace fsm
