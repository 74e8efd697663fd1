/*
 * Tallies kills in a counter per class of enemy and returns them as a map. A type without a case
 * is not counted, while a class without kills is still listed with 0.
 */
#include "battle/managers/game_statistics_manager.h"

namespace core {

void GameStatisticsManager::OnEnemyDie(EnemyType type) {
    switch (type) {
        case EnemyType::Common:
            ++EnemiesKilledCommon;
            break;
        case EnemyType::Elite:
            ++EnemiesKilledElite;
            break;
        case EnemyType::Boss:
            ++EnemiesKilledBoss;
            break;
    }
}

OrderedMap<EnemyType, int> GameStatisticsManager::GetKilledEnemies() const {
    return {{EnemyType::Common, EnemiesKilledCommon},
            {EnemyType::Elite, EnemiesKilledElite},
            {EnemyType::Boss, EnemiesKilledBoss}};
}

}  // namespace core
