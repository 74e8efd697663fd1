#pragma once

#include <bit>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/spawning/enemy_spawn_data.h"

namespace engine {
class Collider;
}

namespace core {

class EnemyBulletBase;
class EnemyControllerBase;
class FieldItemBase;

/// Routines that the level's managers, characters and scenario share.
struct LevelHelper final {
    /// The asset key of an enemy kind or other pooled object: its id under "Core/". An empty id stays empty.
    static const std::string& GetResourceKey(std::string_view key);

    /// The one road by which an enemy enters a running level. Gives nothing when ten tries found no free place, or
    /// when the level has stopped.
    static Task<Ref<EnemyControllerBase>> SpawnEnemy(std::string enemyKey, int spawnIndex, EnemySpawnData spawnData,
                                                     engine::LayerMask obstaclesLayerMask, bool obstaclesCheck);

    /// A spawn point around the enemies' targets, or zero when the map finds none.
    static Vector3 GetPositionNearPlayer();
    /// Asks for `count` of them and keeps those that pass, in no particular order.
    static void GetPositionsNearPlayer(std::vector<Vector3>& positions, int count,
                                       const std::function<bool(Vector3)>& predicate = {});

    static void GetAllFieldItemsInRange(std::vector<Ref<FieldItemBase>>& fieldItems, Vector3 centerPosition,
                                        float circleRadius);
    static std::vector<Ref<EnemyBulletBase>> GetAllEnemyBullets();
    static void InstantKillEnemies();
    /// Spares the bullets that a bomb would spare.
    static void InstantKillEnemyBullets();

    /// The shared buffer for overlap queries. Read the hits out before calling anything that may query again.
    static std::span<engine::Collider*> RayCasts();

    /// Empties a list that is reused for results, and makes room for `count` of them.
    template <class T>
    static void InitializeResultsList(std::vector<T>& list, std::size_t count) {
        list.clear();
        list.reserve(std::bit_ceil(count));
    }
};

}  // namespace core
