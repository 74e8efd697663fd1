/*
 * Works out where an enemy enters and which way it first heads. The constructors store a missing
 * position as Vector3Nan and centre the shape, which the other methods then ask for places and
 * directions.
 */
#include "battle/spawning/enemy_spawn_data.h"

#include "battle/core.h"
#include "battle/spawning/spawn_shape_base.h"
#include "battle/utils/level_helper.h"
#include "characters/hero/player_controller.h"
#include "frame/configs/constants.h"

namespace core {

EnemySpawnData::EnemySpawnData(std::string actorId, float actorTime, TeleportMode teleportMode,
                               std::shared_ptr<SpawnShapeBase> shape, std::optional<Vector3> spawnPosition)
    : _spawnPosition(spawnPosition.value_or(configs::Constants::Vector3Nan)),
      _shape(std::move(shape)),
      _teleportMode(teleportMode),
      _actor{std::move(actorId), actorTime} {
    if (_shape) _shape->Initialize();
}

EnemySpawnData::EnemySpawnData(TeleportMode teleportMode, std::shared_ptr<SpawnShapeBase> shape,
                               std::optional<Vector3> spawnPosition)
    : EnemySpawnData({}, 0.f, teleportMode, std::move(shape), spawnPosition) {}

Vector3 EnemySpawnData::GetSpawnPosition(int index) const {
    if (_spawnPosition != configs::Constants::Vector3Nan) return _spawnPosition;
    return _shape ? _shape->GetPositionForSpawn(index) : LevelHelper::GetPositionNearPlayer();
}

// With a shape, all enemies get the same direction, from its centre to its target, so a group
// heads off in parallel. Without one, each heads from its own position to the hero.
Vector3 EnemySpawnData::GetInitialDirection(Vector3 spawnPosition) const {
    return _shape ? _shape->DirToPlayer() : Core::Instance().Player()->Node().Position() - spawnPosition;
}

// The position is drawn before the constructor runs, so it uses the shape's present centre; the
// constructor then centres the shared shape anew.
EnemySpawnData EnemySpawnData::Bake(int index) const {
    return {_actor.Id, _actor.Time, _teleportMode, _shape, GetSpawnPosition(index)};
}

}  // namespace core
