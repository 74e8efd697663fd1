#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "frame/configs/hero_id.h"

namespace core {
enum class EnemyType : int;
}

namespace events {

/// `Count` is the increment, which may be 0.
struct QuestCounterChangedEvent final {
    std::string ConfigId;
    int Count;
};

struct QuestClaimedEvent final {
    std::string QuestId;
};

/// A level was won or lost.
struct ApplyCoreStatisticsEvent final {
    configs::HeroId HeroId;
    engine::OrderedMap<core::EnemyType, int> KilledEnemies;
};

struct WinLevelEvent final {
    int LevelId;
};

}  // namespace events
