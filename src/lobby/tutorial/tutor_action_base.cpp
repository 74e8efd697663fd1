#include "lobby/tutorial/tutor_action_base.h"

#include "progress/commands/settings_commands.h"
#include "progress/player_progress.h"

namespace lobby {

bool TutorActionBase::IsComplete(std::string_view id) {
    return GameSession::PlayerProgress().TutorState().IsTutorComplete(std::string(id));
}

void TutorActionBase::CompleteTutor(std::string_view id) {
    command_processor::CompleteTutorCommand(std::string(id)).Execute();
    CloseOverlay();
}

void TutorActionBase::ShowNextStep() {
    if (_stepsShown > 0) _overlay->HideStep(_stepsShown - 1);
    _overlay->ShowStep(_stepsShown++);
}

void TutorActionBase::CloseOverlay() {
    if (_overlay) _overlay->CloseUI();
}

void TutorActionBase::Abandon() {
    CloseOverlay();
    throw engine::Cancelled();
}

}  // namespace lobby
