/*
 * Feeds the scene with enemies up to a cap. Initialize sets up the pools and places a starting
 * crowd; after that the owner must keep calling MyUpdate, which spawns beyond the right edge when
 * the delay has passed and the cap leaves room. Both limits come from the rule chosen by the
 * number of assigned heroes. A spawned enemy joins the list shared with the other spawners, and
 * its death frees a place here.
 */
#include "idle/scene/idle_enemy_spawner.h"

#include "engine/core/global_random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "frame/engine/pooling_manager.h"
#include "frame/utils/collection_extensions.h"
#include "idle/idle_helper.h"
#include "idle/scene/idle_enemy_controller.h"

namespace idle {

using configs::IdleEnemySpawnConfig;
using engine::GlobalRandom;
using utils::ListExtensions;

Task<> IdleEnemySpawner::Initialize(configs::IdleEnemySpawnerConfig spawnerConfig, IdleSpawnStage stage) {
    _spawnerConfig = std::move(spawnerConfig);
    _stage = std::move(stage);
    for (const std::string& id : _spawnerConfig.EnemyIds())
        co_await _stage.PoolingManager->InitializePool("Idle/" + id, 1);
    // With a cap of 8, four enemies start inside the fill area.
    for (int count = engine::RoundToInt(ActiveRule().MaxCount() * 0.5); count > 0; --count)
        SpawnNextEnemy(SpawnPositionType::Random);
}

void IdleEnemySpawner::MyUpdate() {
    _timeSinceLastEnemySpawn += Clock::Delta();
    const IdleEnemySpawnConfig& rule = ActiveRule();
    // The timer runs on while the cap is reached, so once the delay has passed, a death lets a new
    // enemy in on the next update.
    if (_timeSinceLastEnemySpawn >= rule.SpawnDelay() && _currentEnemiesCount < rule.MaxCount())
        SpawnNextEnemy(SpawnPositionType::Locator);
}

const IdleEnemySpawnConfig& IdleEnemySpawner::ActiveRule() const {
    // Counted on every call, so a change of crew takes effect at the next update.
    const auto heroes = static_cast<int>(IdleHelper::State().AssignedHeroes().size());
    return IdleHelper::LastReached(_spawnerConfig.SpawnConfigs(), &IdleEnemySpawnConfig::MinAssignedHeroesCount,
                                   heroes);
}

void IdleEnemySpawner::SpawnNextEnemy(SpawnPositionType spawnPositionType) {
    _timeSinceLastEnemySpawn = 0.f;
    ++_currentEnemiesCount;

    const std::string key = "Idle/" + ListExtensions::GetRandomItem(_spawnerConfig.EnemyIds());
    const auto enemy = _stage.PoolingManager->Take<IdleEnemyController>(key);
    enemy->Node().SetParent(_stage.EnemiesContainer);
    enemy->Node().SetLocalScale(Vector3(1.f));
    enemy->Node().SetPosition(PickPosition(spawnPositionType));
    enemy->OnDie = {this, &IdleEnemySpawner::OnEnemyDie};
    enemy->Play(_stage.PoolingManager, _stage.LootFxTarget, _stage.Camera);
    _stage.Enemies->push_back(enemy);
}

Vector3 IdleEnemySpawner::PickPosition(SpawnPositionType spawnPositionType) const {
    if (spawnPositionType == SpawnPositionType::Random) {
        const engine::Bounds area = _stage.EnemiesStartFillLocator->WorldBounds();
        return {GlobalRandom::Range(area.Min().x, area.Max().x), GlobalRandom::Range(area.Min().y, area.Max().y), 0.f};
    }
    const Vector3 locator = ListExtensions::GetRandomItem(_stage.SpawnLocators)->Position();
    const float rightEdge = _stage.Camera->ViewportToWorld({1.f, 0.f, 0.f}).x;
    const float scatter = _stage.StartPositionRandomRadius;
    // One unit past the right edge: an edge at x = 5 puts the enemy at 6, whatever the locator's
    // x.
    return {rightEdge + 1.f, locator.y + GlobalRandom::Range(-scatter, scatter), locator.z};
}

void IdleEnemySpawner::OnEnemyDie(IdleEnemyController& enemy) {
    // The place is free at death, while the death animation may still be playing.
    --_currentEnemiesCount;
    enemy.OnDie = nullptr;
}

}  // namespace idle
