#pragma once

#include "frame/fsm/game_state_base.h"

namespace fsm {

/// What the lobby's and the level's states share: each enters behind the curtain, clears away the state before it, and
/// has a task scope of its own that ends when it is cleared away in turn.
class CurtainedState : public GameStateBase {
protected:
    Task<> CloseCurtain();
    Task<> OpenCurtain();
    static void DisposeLeftovers(const Ref<GameStateBase>& from);
    Task<> ReleaseUnusedAssets();

    TaskScope _visit;
};

}  // namespace fsm
