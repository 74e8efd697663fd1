/*
 * Pushes an enemy along a heading fixed at its initialisation, without steering. A timer checks
 * once a second whether it has run far enough to be killed.
 */
#include "characters/enemies/enemy_melee_one_direction_controller.h"

#include "battle/core.h"
#include "characters/hero/player_controller.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"

namespace core {

ENGINE_REGISTER(EnemyMeleeOneDirectionController)

namespace {

constexpr float AutoKillPeriod = 1.f;
constexpr float SquaredRunLength = 200.f;
constexpr float SquaredPlayerDistance = 100.f;

}  // namespace

Task<> EnemyMeleeOneDirectionController::InitializeInternal(EnemySpawnData spawnData) {
    _rigidbody->SetMass(MassWhenMove());
    co_await EnemyControllerBase::InitializeInternal(std::move(spawnData));

    // Read only after the base has been awaited, as spawnData was moved into it.
    _spawnPoint = Position();
    _direction = engine::Normalized(SpawnData().GetInitialDirection(_spawnPoint));
    _checkAutoKill = TimerExecuter({this, &EnemyMeleeOneDirectionController::CheckAutoKill}, AutoKillPeriod);
    SetLookDirection(_direction.x > 0.f);
    Animator().SetState(CharacterAnimationState::Walk);
}

void EnemyMeleeOneDirectionController::MyFixedUpdate() {
    _checkAutoKill.OnUpdate();
    AddMoveForce(_direction * Speed());
    EnemyControllerBase::MyFixedUpdate();
}

// Both limits are squared, so no root is needed. At 15 units from the start and 12 from the
// player, 225 > 200 and 144 > 100, so it dies.
void EnemyMeleeOneDirectionController::CheckAutoKill() {
    if (engine::SquaredLength(Position() - _spawnPoint) <= SquaredRunLength) return;
    const Vector3 player = Core::Instance().Player()->Position();
    if (engine::SquaredLength(Position() - player) > SquaredPlayerDistance) InstantKill();
}

}  // namespace core
