#pragma once

#include "battle/spawning/enemy_spawn_data.h"
#include "scenarios/nodes/level/enemies_spawn_node.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// What the nodes that place regular enemies share: where they come in, whom they go for, and what the node waits for.
/// These nodes succeed even when they are cancelled.
class EnemyPlacingNode : public LevelScenarioActionNode, public IEnemiesSpawnNode {
public:
    enum class WaitMode { None, WaitForSpawn, WaitForEnd };
    ENGINE_NESTED_ENUM(WaitMode, None, WaitForSpawn, WaitForEnd)

protected:
    /// Anchors the shape at where its target is now.
    core::EnemySpawnData MakeSpawnData() const;

    WaitMode _waitMode = WaitMode::None;

private:
    core::TeleportMode _teleportMode = core::TeleportMode::NotSet;
    std::string _targetActor;
    float _targetTime = 0.f;
    std::shared_ptr<core::SpawnShapeBase> _shape;
    ENGINE_FIELDS(EnemyPlacingNode, LevelScenarioActionNode, _waitMode, _teleportMode, _targetActor, _targetTime,
                  _shape)
};

}  // namespace level_scenarios
