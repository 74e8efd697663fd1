/*
 * Holds the settings of a pooled enemy and the state of its present life. The settings are
 * registered with the engine through ENGINE_FIELDS; speed, health and the three references handed
 * to Play are not, and are set anew whenever Play starts a life.
 */
#pragma once

#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"

namespace engine {
class Body;
class Camera;
class StateGraph;
}  // namespace engine
namespace pooling {
class PoolingManager;
}

namespace idle {

/// An enemy of the idle scene: it walks at the vehicle until it is shot, and may leave loot.
class IdleEnemyController final : public pooling::ReusableObject {
public:
    /// Starts a new life.
    void Play(Ref<pooling::PoolingManager> poolingManager, Ref<SceneObject> lootFxTarget, Ref<engine::Camera> camera);
    // Expects a living enemy: another hit after death would roll for loot and announce the death
    // again.
    void Hit(float damage);

    void OnFixedUpdate() override;

    // Called last in Hit, after the global death event; the spawner uses it to free a place under
    // its cap.
    Callback<IdleEnemyController&> OnDie;

private:
    void ShowHitFx(bool small);
    void ShowLoot();

    float _speedMin = 0.f;  // the speeds are forces
    float _speedMax = 0.f;
    // Bound of a force drawn anew on each physics step, up or down.
    float _randomVerticalSpeed = 0.f;
    Ref<engine::Body> _rigidBody;
    Ref<engine::StateGraph> _animator;
    float _dieAnimationDuration = 0.f;
    float _maxHealth = 0.f;
    float _pushForceOnHit = 0.f;
    float _pushForceOnDie = 0.f;
    Ref<SceneObject> _hitFxLocator;
    float _hitFxRandomRadius = 0.f;
    float _hitFxScaleMin = 1.f;
    float _hitFxScaleMax = 1.f;
    Color _hitFxColor = Color::Black;
    float _lootProbability = 0.f;
    int _lootCountMin = 0;
    int _lootCountMax = 0;

    float _speed = 0.f;
    // Zero until Play, which keeps an unused object from walking.
    float _health = 0.f;
    Ref<pooling::PoolingManager> _poolingManager;
    Ref<SceneObject> _lootFxTarget;
    Ref<engine::Camera> _camera;
    ENGINE_FIELDS(IdleEnemyController, ReusableObject, _speedMin, _speedMax, _randomVerticalSpeed, _rigidBody,
                  _animator, _dieAnimationDuration, _maxHealth, _pushForceOnHit, _pushForceOnDie, _hitFxLocator,
                  _hitFxRandomRadius, _hitFxScaleMin, _hitFxScaleMax, _hitFxColor, _lootProbability, _lootCountMin,
                  _lootCountMax)
};

}  // namespace idle
