#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/spawning/teleport_mode.h"
#include "frame/prelude.h"

namespace core {

class SpawnShapeBase;

/// A scenario actor that an enemy prefers as its target, and for about how many seconds.
struct PriorityActor {
    std::string Id;
    float Time = 0.f;
};

/// Where a character enters the level and whom it goes for. Copies share the shape.
class EnemySpawnData final {
public:
    /// The zero record, for characters that are placed already: at the origin, and never brought back.
    EnemySpawnData() = default;
    /// Both of these centre the shape.
    EnemySpawnData(std::string actorId, float actorTime, TeleportMode teleportMode,
                   std::shared_ptr<SpawnShapeBase> shape, std::optional<Vector3> spawnPosition = {});
    EnemySpawnData(TeleportMode teleportMode, std::shared_ptr<SpawnShapeBase> shape,
                   std::optional<Vector3> spawnPosition = {});
    /// Somewhere near the hero, and brought back there when left behind.
    static EnemySpawnData Default() { return {TeleportMode::Around, nullptr}; }

    /// The explicit position, else the shape's, else one near the hero.
    Vector3 GetSpawnPosition(int index) const;
    /// Not normalised.
    Vector3 GetInitialDirection(Vector3 spawnPosition) const;
    /// The same record with its position drawn and fixed.
    EnemySpawnData Bake(int index) const;
    const PriorityActor& GetActor() const { return _actor; }
    TeleportMode GetTeleportMode() const { return _teleportMode; }

private:
    Vector3 _spawnPosition{};
    std::shared_ptr<SpawnShapeBase> _shape;
    TeleportMode _teleportMode = TeleportMode::None;
    PriorityActor _actor;
};

}  // namespace core
