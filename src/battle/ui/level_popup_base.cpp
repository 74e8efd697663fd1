/*
 * Gives the level's popups a preview of the rewards and a way to pay for a replay. Checking and
 * paying both use a start command built for the current level. WithReplayEnergy only checks, so
 * the action it runs has to call PayForReplay itself.
 */
#include "battle/ui/level_popup_base.h"

#include "battle/core.h"
#include "battle/managers/level_task_manager.h"
#include "engine/core/register.h"
#include "frame/game_session.h"
#include "progress/commands/level_commands.h"
#include "ui/ui_manager.h"
#include "ui/widgets/reward_slot.h"
#include "ui/windows/buy_energy_ui.h"

namespace core {

namespace {

command_processor::StartLevelCommand Restart() {
    return command_processor::StartLevelCommand(Core::Instance().Context().LevelId);
}

}  // namespace

ENGINE_REGISTER(LevelPopupBase)

void LevelPopupBase::ShowRewardsAtStake(ui::RewardSlot& slotTemplate, SceneObject& panel) {
    const configs::Rewards rewards = Core::Instance().LevelTaskManager().GetRewardsCanBeWonInLevel();
    panel.SetActive(!rewards.empty());
    slotTemplate.Node().SetActive(false);
    for (const auto& reward : rewards) slotTemplate.CreateSlot(*reward);
}

void LevelPopupBase::WithReplayEnergy(Callback<> action) {
    if (Restart().Check()) return action();
    // The energy is checked again when the shop calls back; if it still falls short, the action is
    // dropped.
    const Callback<> retry(this, [action] {
        if (Restart().Check()) action();
    });
    GameSession::UiManager().GetOrCreateUiAsync<ui::BuyEnergyUI>(ui::BuyEnergyModel(retry)).Forget();
}

void LevelPopupBase::PayForReplay() {
    Restart().Execute();
}

}  // namespace core
