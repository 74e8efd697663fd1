#pragma once

#include <memory>
#include <vector>

#include "frame/configs/idle_scene_configs.h"
#include "frame/prelude.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine
namespace pooling {
class PoolingManager;
}

namespace idle {

class IdleEnemyController;

enum class SpawnPositionType : int { Locator, Random };

/// What the idle scene lends to its spawners.
struct IdleSpawnStage {
    Ref<pooling::PoolingManager> PoolingManager;
    std::vector<Ref<SceneObject>> SpawnLocators;
    /// The living enemies of all spawners, which append to it; the scene removes the dead.
    std::shared_ptr<std::vector<Ref<IdleEnemyController>>> Enemies;
    Ref<SceneObject> EnemiesContainer;
    Ref<SceneObject> LootFxTarget;
    Ref<engine::Camera> Camera;
    float StartPositionRandomRadius = 0.f;
    Ref<engine::BoxCollider> EnemiesStartFillLocator;
};

/// Keeps a stream of enemies walking in from the right, the denser the more heroes are assigned.
class IdleEnemySpawner final : public Object {
public:
    /// Starts with half the enemies already on the way.
    Task<> Initialize(configs::IdleEnemySpawnerConfig spawnerConfig, IdleSpawnStage stage);
    void MyUpdate();

private:
    const configs::IdleEnemySpawnConfig& ActiveRule() const;
    void SpawnNextEnemy(SpawnPositionType spawnPositionType);
    Vector3 PickPosition(SpawnPositionType spawnPositionType) const;
    void OnEnemyDie(IdleEnemyController& enemy);

    configs::IdleEnemySpawnerConfig _spawnerConfig;
    IdleSpawnStage _stage;
    float _timeSinceLastEnemySpawn = 0.f;
    int _currentEnemiesCount = 0;
};

}  // namespace idle
