#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/spawning/enemy_spawn_data.h"
#include "battle/utils/cooldown_timer.h"

namespace core {

/// Brings the regular enemies in, under one cap: in waves, which come in bursts until their count is out, and by
/// density, which tops each kind up to a target number, one enemy per cooldown.
class SpawnManager final : public Object {
public:
    SpawnManager();

    void FixedUpdate();
    /// `spawnEndCallback` runs when the whole wave is out, `endCallback` when it is dead.
    void SpawnWave(std::string enemy, int count, float cooldown, EnemySpawnData spawnData,
                   Callback<> spawnEndCallback = {}, Callback<> endCallback = {});
    /// Sets the density targets. With `additive` the kinds that are not named keep theirs.
    void ChangeParams(float spawnCooldown, const OrderedMap<std::string, int>& enemies, bool additive);
    /// Tries once a frame, for one density cooldown at most.
    Task<> TryToSpawnEnemy(std::string enemyKey, EnemySpawnData spawnData);

private:
    struct Wave;

    void UpdateWaves();
    Task<> SpawnWaveEnemy(std::shared_ptr<Wave> wave);
    void UpdateDensity();
    void DensitySpawn();

    std::vector<std::shared_ptr<Wave>> _waves;
    std::vector<const std::string*> _densityEnemies;
    engine::LayerMask _obstaclesLayerMask;
    OrderedMap<std::string, int> _enemies;
    std::optional<CooldownTimer> _densitySpawnCooldown;
    int _statMaxEnemyCount = 0;
};

}  // namespace core
