#include "characters/enemies/enemy_melee_controller.h"

#include "battle/camera/camera_follow.h"
#include "battle/core.h"
#include "engine/animation/rig_driver.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"

namespace core {

ENGINE_REGISTER(EnemyMeleeController)

namespace {

constexpr float SteeringPeriod = 0.5f;
/// More than the largest chaser reaches from its middle.
constexpr float SightMargin = 2.f;
constexpr float WalkAnimationSpeed = 1.1f;

}  // namespace

void EnemyMeleeController::OnCreated() {
    EnemyControllerBase::OnCreated();
    _dirCalculator = TimerExecuter({this, &EnemyMeleeController::CalculateDirection}, SteeringPeriod);
    Animator().SetWalkAnimSpeed(WalkAnimationSpeed);
    if (_visual) _rig = _visual->Get<engine::RigDriver>();
}

Task<> EnemyMeleeController::InitializeInternal(EnemySpawnData spawnData) {
    _isOutOfSight = false;
    SetState(State::Move, nullptr);
    return EnemyControllerBase::InitializeInternal(std::move(spawnData));
}

// Most of a large horde is off the screen, where nothing depends on how a chaser looks.
void EnemyMeleeController::MyUpdate() {
    const bool outOfSight = !IsNearTheView();
    if (std::exchange(_isOutOfSight, outOfSight) != outOfSight && _rig) _rig->SetOutOfSight(outOfSight);
    if (!outOfSight || IsSlowedDown()) EnemyControllerBase::MyUpdate();
}

bool EnemyMeleeController::IsNearTheView() const {
    const CameraFollow& camera = *Core::Instance().Camera();
    const Vector2 beyond = glm::abs(engine::ToVector2(Position() - camera.Position())) - camera.OrthoSize() / 2.f;
    return std::max(beyond.x, beyond.y) < SightMargin;
}

void EnemyMeleeController::MyFixedUpdate() {
    if (!IsDead()) {
        _dirCalculator.OnUpdate();
        if (_state == State::Move) {
            AddMoveForce(_moveForce);
        } else if (const Ref<SceneObject> target = Target().GetTransform(Position()); target != _lastTarget) {
            SetState(State::Move, target);
        }
    }
    EnemyControllerBase::MyFixedUpdate();
}

void EnemyMeleeController::CalculateDirection() {
    if (_state == State::Move && !IsDead()) _moveForce = engine::Normalized(DirectionToTarget()) * Speed();
}

void EnemyMeleeController::OnPlayerEnter(CharacterControllerBase& character) {
    if (IsTarget(character)) SetState(State::Melee, character.Node());
}

void EnemyMeleeController::OnPlayerExit(CharacterControllerBase& character) {
    // Touches also end as the level is torn down, when there is no target to ask for.
    if (_lastTarget == &character.Node()) SetState(State::Move, character.Node());
}

void EnemyMeleeController::SetState(State state, Ref<SceneObject> target) {
    _state = state;
    _lastTarget = target;
    _dirCalculator.Reset();  // a force that was meant for another mass would fling the body
    UpdateMassByCurrentState();
}

void EnemyMeleeController::UpdateMassByCurrentState() {
    const bool moves = _state == State::Move;
    _rigidbody->SetMass(moves ? MassWhenMove() : MassWhenStay());
    Animator().SetState(moves ? CharacterAnimationState::Walk : CharacterAnimationState::Idle);
}

void EnemyMeleeController::SlowDown(float speedMultiplier, float duration) {
    EnemyControllerBase::SlowDown(speedMultiplier, duration);
    CalculateDirection();
}

void EnemyMeleeController::RemoveSlowDown() {
    EnemyControllerBase::RemoveSlowDown();
    if (IsDead()) return;  // a thaw must not set a corpse walking
    UpdateMassByCurrentState();
    CalculateDirection();
}

}  // namespace core
