/*
 * Holds what the tutorials share: looking up and recording completion, judging whether the lobby
 * can be used, and moving through the overlay's steps. OpenOverlay has to set _overlay before the
 * first step is shown.
 */
#include "lobby/tutorial/tutor_action_base.h"

#include <algorithm>

#include "engine/canvas/ui_group.h"
#include "engine/scene/scene.h"
#include "lobby/bank/bank_ui.h"
#include "lobby/lobby_main_ui.h"
#include "lobby/map/level_map_ui.h"
#include "progress/commands/settings_commands.h"
#include "progress/player_progress.h"

namespace lobby {

namespace {

// A screen that does not exist counts as taking no input.
template <class Screen>
bool TakesInput() {
    const Ref<Screen> screen = GameSession::UiManager().FindUi<Screen>();
    return screen && screen->Node().template Get<engine::UiGroup>()->Interactable();
}

}  // namespace

bool TutorActionBase::IsComplete(std::string_view id) {
    return GameSession::PlayerProgress().TutorState().IsTutorComplete(std::string(id));
}

void TutorActionBase::CompleteTutor(std::string_view id) {
    command_processor::CompleteTutorCommand(std::string(id)).Execute();
    CloseOverlay();
}

bool TutorActionBase::IsLobbyWithinReach() {
    // The bank is a popup by type but is treated as a tab, so it does not hold a tutorial back.
    const auto isTab = [](const Ref<ui::UIPopupBase>& popup) { return static_cast<bool>(popup.As<BankUI>()); };
    return TakesInput<LobbyMainUI>() && TakesInput<LevelMapUI>() &&
           std::ranges::all_of(engine::Scene::FindAll<ui::UIPopupBase>(), isTab);
}

void TutorActionBase::ShowNextStep() {
    // _stepsShown is also the next index: at 2, step 1 is hidden and step 2 shown.
    if (_stepsShown > 0) _overlay->HideStep(_stepsShown - 1);
    _overlay->ShowStep(_stepsShown++);
}

void TutorActionBase::CloseOverlay() {
    if (_overlay) _overlay->CloseUI();
}

void TutorActionBase::Abandon() {
    // The exception unwinds DoExecute, so CompleteTutor is not reached.
    CloseOverlay();
    throw engine::Cancelled();
}

}  // namespace lobby
