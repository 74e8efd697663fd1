/*
 * Finds a level's tasks and loads its structure on request.
 */
#include "frame/configs/level_config.h"

#include "battle/level/level_structure.h"
#include "engine/core/register.h"
#include "frame/engine/asset_helper.h"
#include "progress/reward_base.h"

namespace configs {

ENGINE_REGISTER(LevelConfig)

const LevelTask& LevelConfig::GetTask(int index) const {
    // The index is a key of the map, not a position in it.
    if (const LevelTask* task = _tasks.TryGet(index)) return *task;
    throw std::out_of_range(fmt::format("Level: {0} doesn't have task {1}", _id, index));
}

// The task can succeed with null, when the asset is of another kind, so check the result.
Task<std::shared_ptr<core::LevelStructure>> LevelConfig::GetLevelStructure() const {
    return helpers::AssetHelper::LoadAssetAsyncByRef<core::LevelStructure>(_reference);
}

}  // namespace configs
