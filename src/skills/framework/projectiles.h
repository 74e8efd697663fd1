#pragma once

#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "skills/framework/throw_motion_bullet_config.h"

namespace core {

class CharacterControllerBase;
class MovingToTarget;

/// An instance of the template from the level's pool, put in its place.
template <class T>
Ref<T> TakeProjectile(const Ref<T>& original, Vector3 position) {
    const Ref<T> projectile = Core::Instance().PoolingManager().GetInstanceFromCache(original);
    projectile->Node().SetPosition(position);
    return projectile;
}

/// Lobs an instance of the template and returns it to its pool as it lands. Cancelled when the level stops.
Task<> ThrowProjectile(TaskScope scope, Ref<pooling::ReusableObject> original, ThrowMotionBulletConfig motion,
                       Vector3 from, Vector3 to);

struct MissileFlight {
    Ref<MovingToTarget> Marker;  ///< the template of what marks the target meanwhile
    float MoveSpeed = 0.f;
    float RotateSpeed = 0.f;
    float MaxDuration = 0.f;
    float BlastRadius = 0.f;
    bool HasSuperExplosion = false;
};

/// Flies a missile that has been placed and turned, shows its explosion and returns it to its pool. Gives the place of
/// the blast, whose damage is the caller's to deal. Cancelled when the level stops.
Task<Vector3> FlyMissile(TaskScope scope, Ref<pooling::ReusableObject> missile, Ref<CharacterControllerBase> target,
                         MissileFlight flight);

}  // namespace core
