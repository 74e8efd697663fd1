/*
 * Alternates an enemy between walking to its target and standing to shoot. The controller owns one
 * state object and ticks it on each physics step, and the states replace each other through
 * SetState. Walking asks the gun whether it can shoot, and shooting reloads it before walking on.
 * Aiming is updated per frame, apart from the states.
 */
#include "characters/enemies/enemy_shooter_controller.h"

#include "characters/enemies/weapons/volley_timer.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"

namespace core {

ENGINE_REGISTER(EnemyShooterController)

namespace {

constexpr float SteeringPeriod = 0.5f;
constexpr float ShotCheckPeriod = 1.f;

/// Lasts a second at least, so a shooter never fires without a break.
class WalkState final : public EnemyShooterController::State {
public:
    explicit WalkState(Ref<EnemyShooterController> root) : EnemyStateBase(root) {}

    void OnEnter() override {
        Root->Rigidbody()->SetMass(Root->MassWhenMove());
        _dirCalculator = TimerExecuter({this, &WalkState::CalculateDirection}, SteeringPeriod);
        // Starting the cooldown on entry holds back the first range check for a full period.
        _canShootChecker.OnAction();
    }

    void FixedUpdate() override {
        _dirCalculator.OnUpdate();
        if (_canShootChecker.TryAction()) CheckCanShoot();
        Root->AddMoveForce(engine::Normalized(_direction) * Root->Speed());
    }

private:
    void CalculateDirection() {
        // Kept at full length, because CheckCanShoot measures the distance from it. Only the move
        // force normalises it.
        _direction = Root->DirectionToTarget();
        Root->Animator().SetState(CharacterAnimationState::Walk);
    }

    void CheckCanShoot();

    Vector3 _direction{0.f};
    TimerExecuter _dirCalculator;
    CooldownTimer _canShootChecker{ShotCheckPeriod};
};

/// Runs its full time, even when the target leaves the range or the gun runs empty.
class ShootState final : public EnemyShooterController::State {
public:
    explicit ShootState(Ref<EnemyShooterController> root)
        : EnemyStateBase(root), _volleys(CharacterAnimationState::Attack, root->ShootAnimBulletSpawnTime()) {}

    void OnEnter() override {
        Root->Rigidbody()->SetMass(Root->MassWhenStay());
        Root->Animator().SetState(CharacterAnimationState::Idle);
        Root->Gun().Aim();
    }

    void FixedUpdate() override {
        EnemyGunBase& gun = Root->Gun();
        // Repeats on each step while the gun is empty, and OnExit calls it once more, so StopAim
        // must bear repeated calls.
        if (!gun.IsEnoughBullets()) gun.StopAim();
        if (TimeSpent() > Root->ShootingStateDuration()) {
            gun.Reload();
            Root->SetState(Make<WalkState>(Root));
        } else if (_volleys.FixedUpdate(*Root, gun)) {
            Root->Animator().SetState(CharacterAnimationState::Idle);  // or the next volley would not be animated
        }
    }

    void OnExit() override { Root->Gun().StopAim(); }

private:
    VolleyTimer _volleys;
};

// Defined down here because Make needs the complete ShootState. The gun is given a squared
// distance: a target 5 units away is passed as 25.
void WalkState::CheckCanShoot() {
    if (Root->Gun().CanShootNow(engine::SquaredLength(_direction))) Root->SetState(Make<ShootState>(Root));
}

}  // namespace

Task<> EnemyShooterController::InitializeInternal(EnemySpawnData spawnData) {
    co_await EnemyControllerBase::InitializeInternal(std::move(spawnData));
    _gun->Initialize(this);
    // Entered last, so that no state runs before the gun knows its owner.
    SetState(Make<WalkState>(this));
}

void EnemyShooterController::MyFixedUpdate() {
    // Empty after death, while physics steps may still come.
    if (_state) _state->FixedUpdate();
    EnemyControllerBase::MyFixedUpdate();
}

void EnemyShooterController::MyUpdate() {
    EnemyControllerBase::MyUpdate();
    if (_gun->IsAiming()) _gun->AimingUpdate();
}

void EnemyShooterController::Die(float val, bool isSilent) {
    // Switching to nothing runs OnExit, so a shooter killed in the middle of a volley stops aiming
    // before the base handles the death.
    SetState(nullptr);
    EnemyControllerBase::Die(val, isSilent);
}

std::vector<std::string> EnemyShooterController::TemplateFaults() const {
    std::vector<std::string> faults = EnemyControllerBase::TemplateFaults();
    if (!_gun) {
        faults.emplace_back("needs a gun");
        // The checks below dereference the gun.
        return faults;
    }
    _gun->OnValidate(Node(), faults);
    if (!_gun->CanReachFrom(_forceFieldRadius)) faults.emplace_back("its gun is empty, or its range cannot be reached");
    // A state of 1 second with a shot at 1.2 would end before the volley.
    if (_shootingStateDuration <= shootAnimBulletSpawnTime) faults.emplace_back("it walks on before its shot leaves");
    return faults;
}

}  // namespace core
