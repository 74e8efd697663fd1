/*
 * Replaces the current state in a fixed order: the old one exits, the new one becomes current, and
 * then it enters while the old one is still alive.
 */
#include "frame/fsm/fsm.h"

namespace fsm {

Task<> FSM::SetState(Owned<GameStateBase> state) {
    using enum GameStateBase::StateStatus;
    co_await engine::EndOfFrame();
    // Checked after the wait, so that a change begun earlier in the same frame is noticed too.
    if (_state && (_state->Status() == Entering || _state->Status() == Exiting)) {
        engine::LogError(
            "Can't change state while entering or exiting previous.\nCurrent state: {0} Status: {1} new: {2}",
            _state->FullName(), engine::EnumName(_state->Status()), state->FullName());
        co_return;
    }

    if (_state) co_await _state->Exit();
    // The previous state lasts through the entry, which disposes what it left under the curtain.
    const Owned<GameStateBase> previous = std::exchange(_state, std::move(state));
    co_await _state->Enter(previous);
}

void FSM::Update() {
    if (IsEntered()) _state->OnUpdate();
}

void FSM::FixedUpdate() {
    if (IsEntered()) _state->OnFixedUpdate();
}

void FSM::LateUpdate() {
    if (IsEntered()) _state->OnLateUpdate();
}

}  // namespace fsm
