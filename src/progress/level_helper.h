#pragma once

#include <optional>

#include "progress/states/levels_state.h"

namespace configs {
class LevelConfig;
}

namespace helpers {

/// Where the player stands on the map of levels.
struct LevelHelper final {
    static pp::LevelStatus GetLevelStatus(int id);
    /// The first level that is unlocked and not yet won.
    static std::optional<int> FindCurrentLevelId();
    /// The same, but logs an error and gives 0 when there is none.
    static int GetCurrentLevelId();
    static const configs::LevelConfig* GetCurrentLevelConfig();
    static pp::LevelTaskStatus GetLevelTaskStatus(int levelId, int taskIndex);
};

}  // namespace helpers
