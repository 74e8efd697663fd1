/*
 * Brings enemies into a running level, and finds or clears objects in it for other battle code. A
 * spawn waits until the frame has search time left, looks for a free place if asked to, takes a
 * switched-off enemy from the pool, initializes it and only then switches it on. Asset keys,
 * overlap hits, spawn points and the time budget sit in one shared service, so what a shared
 * buffer holds lasts only until the next call that fills it.
 */
#include "battle/utils/level_helper.h"

#include <map>

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/items/field_item_base.h"
#include "battle/level/level_map.h"
#include "battle/managers/core_pooling_manager.h"
#include "battle/managers/enemies_manager.h"
#include "characters/enemies/enemy_bullet_base.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/services.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "frame/services/log.h"

namespace core {

namespace {

constexpr int PlacementAttempts = 10;
constexpr float PlacementRadius = 1.f;
constexpr float MinDistanceToObstacles = 2.f;

/// The real time that one frame may spend on finding free places for enemies.
class PlacementBudget final {
public:
    bool IsSpent() {
        // The exchange stores the present frame and yields the one before, so the first question
        // in a new frame clears the sum.
        if (std::exchange(_frame, Clock::FrameCount()) != Clock::FrameCount()) _spent = 0;
        // Asked before a search and charged after it, so one search may overrun: with 0.003 s
        // spent another still starts, and if that takes 0.002 s, the next must wait for a new
        // frame.
        return _spent >= SecondsPerFrame;
    }
    void Charge(double seconds) { _spent += seconds; }

private:
    static constexpr double SecondsPerFrame = 0.004;

    int _frame = -1;
    double _spent = 0;
};

struct Shared {
    // The transparent comparison finds a `string_view` without building a string. Map nodes stay
    // put, so references to the values outlive later insertions.
    std::map<std::string, std::string, std::less<>> ResourceKeys;
    std::array<engine::Collider*, 1024> RayCasts{};
    std::vector<Vector3> SpawnPoints;
    engine::LayerMask SpawnBlockers = engine::LayerMask::Named({CoreConstants::LayerEnemiesBlocker});
    PlacementBudget Budget;
};

std::optional<EnemySpawnData> FindFreePlace(const EnemySpawnData& spawnData, int index, engine::LayerMask obstacles) {
    for (int attempt = 0; attempt < PlacementAttempts; ++attempt) {
        // Each attempt bakes the original data anew, and the copy whose position passed is the one
        // returned, so the enemy gets the data that was tested.
        EnemySpawnData baked = spawnData.Bake(index);
        const Vector2 position = engine::ToVector2(baked.GetSpawnPosition(index));
        if (LevelMap::CheckForSpawnPossibility(position, PlacementRadius, obstacles)) return baked;
    }
    return std::nullopt;
}

// Text and spawn data come by value because the coroutine may outlive the caller's own.
Task<Ref<EnemyControllerBase>> Spawn(TaskScope, std::string enemyKey, int spawnIndex, EnemySpawnData spawnData,
                                     engine::LayerMask obstacles, bool obstaclesCheck) {
    const CancellationToken level = Core::Cts();
    Shared& shared = engine::Service<Shared>();
    // A loop, because other waiting spawns may use up the new frame's budget first.
    while (shared.Budget.IsSpent()) {
        utils::Log::Error("Too many enemies to spawn at single frame!");
        co_await engine::NextFrame();
    }
    if (level.IsCancelled()) co_return nullptr;

    // Without the check the data goes on as it came, and nothing is charged to the budget.
    if (obstaclesCheck) {
        const double searchStart = Clock::RealNow();
        auto placed = FindFreePlace(spawnData, spawnIndex, obstacles | shared.SpawnBlockers);
        shared.Budget.Charge(Clock::RealNow() - searchStart);
        if (!placed) co_return nullptr;
        spawnData = std::move(*placed);
    }

    const auto enemy = Core::Instance().PoolingManager().Take<EnemyControllerBase>(
        LevelHelper::GetResourceKey(enemyKey), /*deactivated=*/true);
    if (!enemy) co_return nullptr;
    co_await enemy->Initialize(std::move(spawnData));
    // The level may stop while the enemy initializes. The enemy is then destroyed, not switched
    // on.
    if (level.IsCancelled()) {
        if (enemy) enemy->Node().Destroy();
        co_return nullptr;
    }
    enemy->Node().SetActive(true);
    co_return enemy;
}

}  // namespace

const std::string& LevelHelper::GetResourceKey(std::string_view key) {
    auto& keys = engine::Service<Shared>().ResourceKeys;
    auto found = keys.find(key);
    // Each key is built once: "bat" gives "Core/bat", and later calls return the same string.
    if (found == keys.end()) found = keys.emplace(key, key.empty() ? "" : "Core/" + std::string(key)).first;
    return found->second;
}

Task<Ref<EnemyControllerBase>> LevelHelper::SpawnEnemy(std::string enemyKey, int spawnIndex, EnemySpawnData spawnData,
                                                       engine::LayerMask obstaclesLayerMask, bool obstaclesCheck) {
    return Spawn(Core::Instance().Scope(), std::move(enemyKey), spawnIndex, std::move(spawnData), obstaclesLayerMask,
                 obstaclesCheck);
}

Vector3 LevelHelper::GetPositionNearPlayer() {
    std::vector<Vector3>& points = engine::Service<Shared>().SpawnPoints;
    GetPositionsNearPlayer(points, 1);
    return points.empty() ? Vector3(0.f) : points.front();
}

void LevelHelper::GetPositionsNearPlayer(std::vector<Vector3>& positions, int count,
                                         const std::function<bool(Vector3)>& predicate) {
    Core::Instance().LevelMap()->GetSpawnPointsAroundEnemyTargets(positions, count, /*attemptsCount=*/-1,
                                                                  MinDistanceToObstacles, /*ignoreObstacles=*/true);
    // Filtering comes after the search and nothing is refilled, so fewer than `count` points may
    // remain. An empty predicate must be skipped, since calling one throws.
    if (predicate) std::erase_if(positions, std::not_fn(std::cref(predicate)));
}

void LevelHelper::GetAllFieldItemsInRange(std::vector<Ref<FieldItemBase>>& fieldItems, Vector3 centerPosition,
                                          float circleRadius) {
    const auto hits = engine::Physics::FindInCircle(engine::ToVector2(centerPosition), circleRadius,
                                                    Core::Instance().Constants().FieldItemLayerMask, RayCasts());
    // The hit count is an upper limit, as colliders without an item are skipped: 5 hits reserve
    // room for 8.
    InitializeResultsList(fieldItems, hits.size());
    for (const engine::Collider* hit : hits) {
        if (const auto item = hit->Node().Get<FieldItemBase>()) fieldItems.push_back(item);
    }
}

std::vector<Ref<EnemyBulletBase>> LevelHelper::GetAllEnemyBullets() {
    return engine::Scene::FindAll<EnemyBulletBase>();
}

void LevelHelper::InstantKillEnemies() {
    for (const auto& enemy : Core::Instance().EnemiesManager().GetEnemies()) {
        if (enemy) enemy->InstantKill();
    }
}

void LevelHelper::InstantKillEnemyBullets() {
    for (const auto& bullet : GetAllEnemyBullets()) {
        if (bullet && bullet->IsKillableByBomb()) bullet->ReturnToCache();
    }
}

std::span<engine::Collider*> LevelHelper::RayCasts() {
    return engine::Service<Shared>().RayCasts;
}

}  // namespace core
