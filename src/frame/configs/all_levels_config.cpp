/*
 * Indexes the loaded levels by id and keeps their authored order in a separate list of ids.
 * Lookups find nothing until Initialize has filled both.
 */
#include "frame/configs/all_levels_config.h"

#include "engine/core/register.h"
#include "progress/reward_base.h"

namespace configs {

ENGINE_REGISTER(AllLevelsConfig)

void AllLevelsConfig::Initialize() {
    _levelsMap.clear();
    _levelsIds.clear();
    for (const auto& level : _levelsInfo) {
        if (!level) throw engine::DataError("The list of levels has an empty entry");
        // The map borrows raw pointers; the shared pointers in _levelsInfo keep the levels alive.
        if (!_levelsMap.try_emplace(level->Id(), level.get()).second) {
            throw engine::DataError(fmt::format("Two levels have the id {}", level->Id()));
        }
        _levelsIds.push_back(level->Id());
    }
}

const LevelConfig* AllLevelsConfig::GetLevelConfig(int id) const {
    if (Exists(id)) return _levelsMap.at(id);
    engine::LogError("No level with id: {0}", id);
    return nullptr;
}

}  // namespace configs
