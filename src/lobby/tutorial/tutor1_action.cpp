/*
 * Tutorial 1 is due while the player's current level can be started, and it completes as soon as
 * the lobby state begins to exit.
 */
#include "lobby/tutorial/tutor1_action.h"

#include "frame/fsm/lobby_state.h"
#include "lobby/tutorial/tutor1_ui.h"
#include "progress/commands/level_commands.h"
#include "progress/player_progress.h"

namespace lobby {

using events::OnGameStateExitStartedEvent;

bool Tutor1Action::CheckPrecondition() const {
    return !IsComplete(Id) &&
           command_processor::StartLevelCommand(GameSession::PlayerProgress().LevelsState().GetCurrentLevel()).Check();
}

Task<> Tutor1Action::DoExecute() {
    co_await OpenOverlay<Tutor1UI>();
    // Other states also raise this event, so only the lobby's own exit ends the step.
    co_await Step<OnGameStateExitStartedEvent>([](const OnGameStateExitStartedEvent& event) {
        return static_cast<bool>(event.GameState.As<fsm::LobbyState>());
    });
    CompleteTutor(Id);
}

}  // namespace lobby
