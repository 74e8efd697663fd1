/*
 * Bundles the authored placing settings into spawn data.
 */
#include "scenarios/nodes/level/enemy_placing_node.h"

#include "battle/spawning/spawn_shape_base.h"
#include "engine/core/register.h"

namespace level_scenarios {

ENGINE_REGISTER(EnemyPlacingNode)

core::EnemySpawnData EnemyPlacingNode::MakeSpawnData() const {
    // Must come before the shape is handed on. A node may have no shape.
    if (_shape) _shape->TargetActor = _targetActor;
    return {_targetActor, _targetTime, _teleportMode, _shape};
}

}  // namespace level_scenarios
