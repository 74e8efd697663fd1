// The map shows three tasks for each level, and takes the level after N to be N + 1.

#include "check.h"
#include "engine/assets/load_asset.h"
#include "frame/configs/all_levels_config.h"

CONTENT_RULE(LevelsFitTheMap) {
    constexpr const char* Key = "Configs/AllLevelsConfig";
    const auto levels = engine::LoadAsset<configs::AllLevelsConfig>(Key);
    levels->Initialize();
    for (int expected = 0; const int id : levels->GetAllLevelIds()) {
        content.Require(id == expected++, Key, "level {} is out of order", id);
        for (const int task : {0, 1, 2}) {
            content.Require(levels->GetLevelConfig(id)->GetAllTasks().contains(task), Key, "level {} has no task {}",
                            id, task);
        }
    }
}
