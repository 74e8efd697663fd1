/*
 * Shows a warning marker at a position for the given time, then spawns the named enemy on that
 * spot and sends the marker back to its cache.
 */
#include "characters/boss/minion_spawner.h"

#include "battle/utils/level_helper.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(MinionSpawner)

void MinionSpawner::Play(Vector3 position, float warningDuration, std::string enemyType) {
    _enemyType = std::move(enemyType);
    Node().SetPosition(position);
    _warningView->SetActive(true);
    _hatching = engine::CallAfter(warningDuration, {this, &MinionSpawner::SpawnEnemy});
}

void MinionSpawner::SpawnEnemy() {
    LevelHelper::SpawnEnemy(_enemyType, 0, {TeleportMode::None, nullptr, Node().Position()}, {}, true).Forget();
    ReturnToCache();
}

void MinionSpawner::Dispose() {
    // Stops the pending hatch, so a marker disposed before its time spawns nothing.
    _hatching.Stop();
    _warningView->SetActive(false);
}

}  // namespace core
