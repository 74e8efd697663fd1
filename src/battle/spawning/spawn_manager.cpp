/*
 * Feeds enemies into the level from two sources on each fixed update: queued waves first, then the
 * density targets. Both hold back while the field is over the enemy cap, and both start spawns as
 * tasks that are not waited for. A wave is therefore shared between the queue, its running spawns
 * and its enemies' death callbacks, and its counters tell when it is out and when it is dead.
 */
#include "battle/spawning/spawn_manager.h"

#include "battle/boss/boss_mode_manager.h"
#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/managers/enemies_manager.h"
#include "battle/utils/level_helper.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/global_random.h"
#include "frame/events/common_events.h"
#include "frame/services/log.h"

namespace core {

namespace {
// Limits one wave's starts per cooldown: 25 enemies come as 10, 10 and 5 if none is blocked. It
// also ends the burst loop when spawns fail at once and give their slots back.
constexpr int MaxSpawnsPerBurst = 10;
}

// SpawnWave fills the first six fields by position, so their order must match its list. A wave
// leaves the queue once it is out, but death callbacks keep it alive to count the rest.
struct SpawnManager::Wave {
    bool IsOut() const { return SpawnedCount >= InitialCount; }
    void CountDeath() {
        if (--Alive <= 0) engine::RunLogged(EndCallback);
    }

    std::string Enemy;
    CooldownTimer Cooldown;
    EnemySpawnData SpawnData;
    int InitialCount = 0;
    Callback<> SpawnEndCallback;
    Callback<> EndCallback;

    int SpawnIndex = 0;    // the next place of the shape; one that was blocked is not tried again
    int SpawnCount = 0;    // spawns that are running or done
    int SpawnedCount = 0;  // spawns that are done
    // Starts at the full count, so early deaths cannot end a wave that is still spawning: of 3
    // enemies, two dead before the third is out leave 1.
    int Alive = InitialCount;
};

SpawnManager::SpawnManager()
    : _obstaclesLayerMask(engine::LayerMask::Named({CoreConstants::LayerFence, CoreConstants::LayerLevelObjects,
                                                    CoreConstants::LayerEnemiesBlocker, CoreConstants::LayerPlayer,
                                                    CoreConstants::LayerAllies})) {}

void SpawnManager::FixedUpdate() {
    UpdateWaves();
    UpdateDensity();
}

// Only queues the wave; spawning begins in UpdateWaves. A count of 0 is dropped there as already
// out, and neither callback runs.
void SpawnManager::SpawnWave(std::string enemy, int count, float cooldown, EnemySpawnData spawnData,
                             Callback<> spawnEndCallback, Callback<> endCallback) {
    _waves.push_back(std::make_shared<Wave>(Wave{std::move(enemy), CooldownTimer(cooldown), std::move(spawnData), count,
                                                 std::move(spawnEndCallback), std::move(endCallback)}));
}

void SpawnManager::UpdateWaves() {
    const Core& level = Core::Instance();
    const int alive = level.EnemiesManager().EnemiesCount();
    // Tested once per update, before the bursts, so these can carry the field past the cap.
    if (alive > level.Constants().MaxEnemiesCount) {
        _statMaxEnemyCount = std::max(_statMaxEnemyCount, alive);
        return;
    }

    std::erase_if(_waves, [](const auto& wave) { return wave->IsOut(); });
    // By index, because a wave's callbacks may add further waves.
    for (std::size_t i = _waves.size(); i-- > 0;) {
        // The copy keeps the wave valid if a callback grows the vector. Counting down also leaves
        // waves added meanwhile for the next update.
        const std::shared_ptr<Wave> wave = _waves[i];
        if (!wave->Cooldown.TryAction()) continue;
        for (int burst = 0; burst < MaxSpawnsPerBurst && wave->SpawnCount < wave->InitialCount; ++burst) {
            SpawnWaveEnemy(wave).Forget();
        }
    }
}

Task<> SpawnManager::SpawnWaveEnemy(std::shared_ptr<Wave> wave) {
    // Claimed before the wait, so that the burst loop and later updates do not start more spawns
    // than the wave has enemies.
    ++wave->SpawnCount;
    const Ref<EnemyControllerBase> enemy = co_await LevelHelper::SpawnEnemy(
        wave->Enemy, wave->SpawnIndex++, wave->SpawnData, _obstaclesLayerMask, /*obstaclesCheck=*/true);
    // A blocked spawn gives its slot back for a later burst. Once the level is cancelled, a null
    // enemy instead counts as spawned and dead, so spawns still running can finish the wave's
    // counts.
    if (!enemy && !Core::Cts().IsCancelled()) {
        --wave->SpawnCount;
        co_return;
    }

    // Before the callback below, which may well kill the enemy.
    if (enemy && wave->EndCallback) enemy->OnDeath.Add({this, [wave] { wave->CountDeath(); }});
    // Read before the callback: if an enemy killed there tested as null afterwards, its death
    // would be counted twice, here and through OnDeath.
    const bool countsAsDead = !enemy;
    if (++wave->SpawnedCount == wave->InitialCount) {
        events::GlobalEventManager::Publish(events::SpawnWaveCompleteEvent{wave->Enemy, wave->InitialCount});
        engine::RunLogged(wave->SpawnEndCallback);
    }
    if (countsAsDead) wave->CountDeath();
}

void SpawnManager::ChangeParams(float spawnCooldown, const OrderedMap<std::string, int>& enemies, bool additive) {
    _densitySpawnCooldown.emplace(spawnCooldown);
    if (!additive) _enemies.clear();
    // In additive mode a target of 0 turns a kind off, as its count is never below that.
    for (const auto& [id, target] : enemies) _enemies[id] = target;
}

void SpawnManager::UpdateDensity() {
    // A boss fight stops the density spawns only; waves go on.
    if (Core::Instance().BossModeManager().IsActive()) return;
    if (_densitySpawnCooldown && _densitySpawnCooldown->IsCool()) DensitySpawn();
}

void SpawnManager::DensitySpawn() {
    const Core& level = Core::Instance();
    const EnemiesManager& field = level.EnemiesManager();
    if (field.EnemiesCount() > level.Constants().MaxEnemiesCount) {
        if (field.EnemiesCount() > _statMaxEnemyCount) {
            _statMaxEnemyCount = field.EnemiesCount();
            utils::Log::Warning("STAT MAX ENEMIES: {0}", _statMaxEnemyCount);
        }
        return;
    }

    // Holds pointers to the keys of _enemies, which ChangeParams may erase, so the list is rebuilt
    // on each call. The spawn task takes its key by value for the same reason.
    _densityEnemies.clear();
    for (const auto& [id, target] : _enemies) {
        if (field.GetCountOfEnemyType(id) < target) _densityEnemies.push_back(&id);
    }
    // Leaves before OnAction, so the cooldown is not spent and a gap can be filled on the next
    // fixed update.
    if (_densityEnemies.empty()) return;

    _densitySpawnCooldown->OnAction();
    // The pick ignores how much each kind lacks: one enemy short or twenty, a kind is listed once.
    const int pick = engine::GlobalRandom::Range(0, static_cast<int>(_densityEnemies.size()));
    TryToSpawnEnemy(*_densityEnemies[static_cast<std::size_t>(pick)], EnemySpawnData::Default()).Forget();
}

Task<> SpawnManager::TryToSpawnEnemy(std::string enemyKey, EnemySpawnData spawnData) {
    const CancellationToken level = Core::Cts();
    // Needs an earlier ChangeParams, which creates the cooldown. The deadline is fixed here, so
    // later changes do not move it.
    const float deadline = Clock::Now() + _densitySpawnCooldown.value().Cooldown();
    while (Clock::Now() < deadline && !level.IsCancelled()) {
        const int frame = Clock::FrameCount();
        if (co_await LevelHelper::SpawnEnemy(enemyKey, 0, spawnData, _obstaclesLayerMask, /*obstaclesCheck=*/true)) {
            co_return;
        }
        // Waits only if the attempt ended in the frame it began in, which keeps failures from
        // spinning within one frame.
        if (Clock::FrameCount() == frame) co_await engine::NextFrame();
    }
}

}  // namespace core
