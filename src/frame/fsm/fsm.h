#pragma once

#include "frame/fsm/game_state_base.h"

namespace fsm {

/// Holds the one current game state, and passes the frame's calls on to it once it has finished entering.
class FSM final : public Object {
public:
    /// Changes at the end of the frame. While the current state is entering or exiting, the new one is dropped.
    Task<> SetState(Owned<GameStateBase> state);
    Ref<GameStateBase> State() const { return _state; }

    void Update();
    void FixedUpdate();
    void LateUpdate();
    /// Forgets the current state without exiting it.
    void Dispose() { _state.Reset(); }

private:
    bool IsEntered() const { return _state && _state->Status() == GameStateBase::StateStatus::Entered; }

    Owned<GameStateBase> _state;
};

}  // namespace fsm
