/*
 * Two queue actions that open a popup each and end once a popup of that type reports that it has
 * closed. The event handler sets a flag and the coroutine polls it, so the two meet only in that
 * flag.
 */
#include "battle/managers/core_action_queue_manager.h"

#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "skills/economy/select_skill_ui.h"
#include "skills/economy/take_boss_crate_ui.h"
#include "ui/ui_manager.h"

namespace core {

SelectSkillAction::SelectSkillAction(int levelUpCount) : _levelUpCount(levelUpCount) {
    Handles<events::UIClosedEvent>(*this);
}

void SelectSkillAction::OnEvent(const events::UIClosedEvent& event) {
    // Closes of other popups may arrive here too, hence the type test.
    if (event.Ui.As<SelectSkillUI>()) _complete = true;
}

Task<> SelectSkillAction::DoExecute() {
    co_await GameSession::UiManager().GetOrCreateUiAsync<SelectSkillUI>(SelectSkillUIModel(_levelUpCount));
    // Because the flag is a member, a close that comes before this wait begins is not lost.
    co_await engine::WaitUntil([this] { return _complete; }, Token());
}

TakeBossCrateAction::TakeBossCrateAction(BossCrateType bossCrateType) : _bossCrateType(bossCrateType) {
    Handles<events::UIClosedEvent>(*this);
}

void TakeBossCrateAction::OnEvent(const events::UIClosedEvent& event) {
    if (event.Ui.As<TakeBossCrateUI>()) _complete = true;
}

Task<> TakeBossCrateAction::DoExecute() {
    co_await GameSession::UiManager().GetOrCreateUiAsync<TakeBossCrateUI>(UIModelBossCrateUI(_bossCrateType));
    co_await engine::WaitUntil([this] { return _complete; }, Token());
}

}  // namespace core
