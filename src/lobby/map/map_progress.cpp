/*
 * Answers the map's questions about progress from the level helper, the configs and the unlock
 * command. It stores nothing, so the answers follow the current state at each call.
 */
#include "lobby/map/map_progress.h"

#include <algorithm>

#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "progress/commands/level_commands.h"
#include "progress/level_helper.h"
#include "progress/player_progress.h"

namespace lobby {

using helpers::LevelHelper;

int MapProgress::CurrentLevelId() {
    return LevelHelper::FindCurrentLevelId().value_or(GameSession::PlayerProgress().LevelsState().GetCurrentLevel());
}

bool MapProgress::IsUnlockPending(int levelId) {
    return command_processor::ShowLevelUnlockAnimationCommand(levelId).Check();
}

int MapProgress::ShownLevelId(int levelId) {
    // With the unlock of level 8 pending, the squad is shown at 7. If no level 7 exists, as before
    // a first level, it is shown at 8 at once.
    const bool onTheWay = IsUnlockPending(levelId) && GameSession::Configs().AllLevelsConfig().Exists(levelId - 1);
    return onTheWay ? levelId - 1 : levelId;
}

bool MapProgress::HasUnclaimedTask(int levelId) {
    const configs::LevelConfig* level = GameSession::Configs().AllLevelsConfig().GetLevelConfig(levelId);
    // An unknown level, or one without tasks, has nothing unclaimed.
    return level && std::ranges::any_of(level->GetAllTasks(), [&](const auto& task) {
               return LevelHelper::GetLevelTaskStatus(levelId, task.first) == pp::LevelTaskStatus::CompleteNotClaimed;
           });
}

}  // namespace lobby
