#pragma once

#include "characters/enemy_type.h"
#include "frame/prelude.h"

namespace core {

/// The level's kills by class of enemy, which the quests count at its end.
class GameStatisticsManager final {
public:
    void OnEnemyDie(EnemyType type);
    OrderedMap<EnemyType, int> GetKilledEnemies() const;

    int EnemiesKilledCommon = 0;
    int EnemiesKilledElite = 0;
    int EnemiesKilledBoss = 0;
};

}  // namespace core
