/*
 * Derives the status of levels and their tasks from the saved level records, and finds the current
 * level by scanning the configured ids.
 */
#include "progress/level_helper.h"

#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"

namespace helpers {

pp::LevelStatus LevelHelper::GetLevelStatus(int id) {
    pp::ILevelState* level = GameSession::PlayerProgress().LevelsState().GetLevelState(id);
    // A level has no record until it is opened, so a missing one means locked; an id that is not
    // configured reads the same way.
    if (!level) return pp::LevelStatus::Locked;
    return level->IsComplete() ? pp::LevelStatus::Complete : pp::LevelStatus::Current;
}

std::optional<int> LevelHelper::FindCurrentLevelId() {
    // If several levels are open and incomplete, the first in the config's order wins.
    for (const int id : GameSession::Configs().AllLevelsConfig().GetAllLevelIds()) {
        if (GetLevelStatus(id) == pp::LevelStatus::Current) return id;
    }
    return std::nullopt;
}

int LevelHelper::GetCurrentLevelId() {
    if (const auto id = FindCurrentLevelId()) return *id;
    engine::LogError("Current level not found");
    // With no current level, as when all are complete, callers get 0 and should use
    // FindCurrentLevelId if they need to tell that apart.
    return 0;
}

const configs::LevelConfig* LevelHelper::GetCurrentLevelConfig() {
    return GameSession::Configs().AllLevelsConfig().GetLevelConfig(GetCurrentLevelId());
}

pp::LevelTaskStatus LevelHelper::GetLevelTaskStatus(int levelId, int taskIndex) {
    pp::ILevelState* level = GameSession::PlayerProgress().LevelsState().GetLevelState(levelId);
    return level ? level->GetLevelTaskStatus(taskIndex) : pp::LevelTaskStatus::NotComplete;
}

}  // namespace helpers
