/*
 * Launches pooled enemy bullets and settles what a contact does. Play stores damage and lifetime,
 * sets the body moving, runs the launch effects and books the return to the cache. Contacts then
 * go through TryHit, and its answer tells a bullet whether to vanish or, if it hit nobody, to look
 * for a fence.
 */
#include "characters/enemies/weapons/enemy_bullet_straight.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace core {

ENGINE_REGISTER(EnemyBulletStraight)
ENGINE_REGISTER(EnemyBulletSimple)
ENGINE_REGISTER(EnemyBulletGas)
ENGINE_REGISTER(EnemyBulletReflectsFromFence)

void EnemyBulletStraight::Play(Vector2 direction, float maxDuration, float speed, float damage) {
    _damage = damage;
    // Must be set before OnPlay, because the gas times its collider from it.
    Duration = maxDuration;
    Node().SetUp(direction);
    _rigidbody->SetVelocity(engine::ToVector2(Node().Up()) * speed);
    for (const auto& action : _actions) action->Execute();
    OnPlay();
    ReturnToCache(maxDuration);
}

bool EnemyBulletStraight::TryHit(const engine::Collider& other) const {
    const auto character = other.Node().Get<CharacterControllerBase>();
    if (!character) return false;
    character->Hit(_damage);
    return true;
}

void EnemyBulletSimple::OnTriggerEntered(engine::Collider& other) {
    if (TryHit(other) && _destroyOnHit) ReturnToCache();
}

Task<> EnemyBulletGas::ScheduleCollider() {
    _collider->SetEnabled(false);
    co_await engine::Delay(_enableColliderAfter, Core::Cts());
    _collider->SetEnabled(true);
    // With a Duration of 5, 1 to enable and 1 to disable, this waits 3 seconds, so the cloud hurts
    // from second 1 to second 4.
    co_await engine::Delay(Duration - _enableColliderAfter - _disableColliderBeforeDestroy, Core::Cts());
    _collider->SetEnabled(false);
}

void EnemyBulletReflectsFromFence::OnTriggerEntered(engine::Collider& other) {
    if (TryHit(other) || other.Node().GetLayer() != Core::Instance().Constants().LayerBossFence) return;
    const Vector3 wall = other.Node().LocalScale();
    // A wall wider than it is tall counts as horizontal and flips y: a velocity of (3, 4) becomes
    // (3, -4).
    _rigidbody->SetVelocity(_rigidbody->Velocity() * (wall.x > wall.y ? Vector2(1.f, -1.f) : Vector2(-1.f, 1.f)));
}

}  // namespace core
