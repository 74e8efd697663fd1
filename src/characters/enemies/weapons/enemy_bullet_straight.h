#pragma once

#include "characters/base/fx/fx_activate_action.h"
#include "characters/enemies/enemy_bullet_base.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class Body;
}

namespace core {

/// An enemy's bullet that flies at a steady speed, nose up, until its time is over.
class EnemyBulletStraight : public EnemyBulletBase, public engine::IContactListener {
public:
    void Play(Vector2 direction, float maxDuration, float speed, float damage);

protected:
    virtual void OnPlay() {}
    /// False when the collider is no character's.
    bool TryHit(const engine::Collider& other) const;

    Ref<engine::Body> _rigidbody;
    float Duration = 0.f;

private:
    std::vector<std::unique_ptr<FxActivateActionBase>> _actions;
    float _damage = 0.f;
    ENGINE_FIELDS(EnemyBulletStraight, EnemyBulletBase, _rigidbody, _actions)
};

class EnemyBulletSimple : public EnemyBulletStraight {
public:
    void OnTriggerEntered(engine::Collider& other) final;

private:
    bool _destroyOnHit = true;
    ENGINE_FIELDS(EnemyBulletSimple, EnemyBulletStraight, _destroyOnHit)
};

/// A cloud that is harmless while it swells and while it fades.
class EnemyBulletGas final : public EnemyBulletSimple {
    void OnPlay() override { StartRoutine(ScheduleCollider()); }
    Task<> ScheduleCollider();

    Ref<engine::Collider> _collider;
    float _enableColliderAfter = 0.f;
    float _disableColliderBeforeDestroy = 0.f;
    ENGINE_FIELDS(EnemyBulletGas, EnemyBulletSimple, _collider, _enableColliderAfter, _disableColliderBeforeDestroy)
};

/// Passes through whoever it hits, and bounces off the arena's fence.
class EnemyBulletReflectsFromFence final : public EnemyBulletStraight {
public:
    void OnTriggerEntered(engine::Collider& other) override;
    ENGINE_FIELDS(EnemyBulletReflectsFromFence, EnemyBulletStraight)
};

}  // namespace core
