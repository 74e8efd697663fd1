/*
 * Tries to claim each task of the level, and shows a reward popup only for claims that succeed,
 * waiting for one popup to close before it tries the next task.
 */
#include "lobby/try_claim_level_task_queue_action.h"

#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "lobby/claim_reward_ui.h"
#include "lobby/map/level_map_ui.h"
#include "lobby/map/saga_map_controller.h"
#include "progress/commands/level_commands.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/ui_manager.h"

namespace lobby {

bool TryClaimLevelTaskQueueAction::CheckPrecondition() const {
    return GameSession::Configs().AllLevelsConfig().Exists(_levelId);
}

Task<> TryClaimLevelTaskQueueAction::DoExecute() {
    const configs::LevelConfig& level = *GameSession::Configs().AllLevelsConfig().GetLevelConfig(_levelId);
    const Ref<LevelMapUI> map = co_await GameSession::UiManager().GetUi<LevelMapUI>().Until(Token());

    for (const auto& [index, task] : level.GetAllTasks()) {
        // The claim comes before anything is shown, so cancelling the show does not undo it.
        if (!command_processor::ClaimLevelTaskRewardCommand(_levelId, index).TryExecute()) continue;

        // The chests on the screen are those of the selected level.
        if (map->MapController()->SelectedLevelId() == _levelId) {
            // The block ends with these braces, before the popup opens, so that the popup can take
            // input.
            const Guard blocked = ui::InternalInputBlockerManager::Block();
            co_await map->OpenLevelTaskChest(index).Until(Token());
        }
        co_await ShowUntilClosed<ClaimRewardUI>(std::make_shared<UIModelClaimRewardUI>(task));
    }
}

}  // namespace lobby
