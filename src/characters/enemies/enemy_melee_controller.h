/*
 * Switches a chaser between moving and melee as touches with its target begin and end. Both
 * changes go through SetState, which keeps mass, animation and the steering timer in step with the
 * state.
 */
#pragma once

#include "characters/enemies/enemy_controller_base.h"

namespace engine {
class RigDriver;
}

namespace core {

/// Chases its target, and stands its ground, heavier, for as long as it touches it.
class EnemyMeleeController final : public EnemyControllerBase {
public:
    void MyUpdate() override;
    void MyFixedUpdate() override;
    void SlowDown(float speedMultiplier, float duration) override;
    void OnPlayerEnter(CharacterControllerBase& character) override;
    void OnPlayerExit(CharacterControllerBase& character) override;

    void OnCreated() override;

private:
    enum class State { Move, Melee };

    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    void RemoveSlowDown() override;
    bool IsNearTheView() const;
    void CalculateDirection();
    void SetState(State state, Ref<SceneObject> target);
    void UpdateMassByCurrentState();

    TimerExecuter _dirCalculator;
    State _state = State::Move;
    // Null after a spawn. In Melee it is compared with the current target, and a difference sends
    // the enemy back to Move.
    Ref<SceneObject> _lastTarget;
    Vector3 _moveForce{0.f};
    Ref<engine::RigDriver> _rig;
    bool _isOutOfSight = false;

    ENGINE_FIELDS(EnemyMeleeController, EnemyControllerBase)
};

}  // namespace core
