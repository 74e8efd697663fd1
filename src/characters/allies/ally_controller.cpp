/*
 * Runs an ally in two beats. The fixed step sets the body's velocity, lets the behaviours work and
 * then handles the gun; the frame update picks the animation and the facing. Behaviours steer by
 * writing TargetPosition, which is read before they run, so a new target takes effect one step
 * later. For a shot they are asked in turn for an enemy, and the first answer is kept until the
 * next choice is due. Enabling clones the behaviours afresh, and disabling finalizes them.
 */
#include "characters/allies/ally_controller.h"

#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/bullet_straight.h"
#include "skills/framework/projectiles.h"
#include "ui/effects/sprite_animator.h"
#include "ui/sound/sound_manager.h"
#include "ui/windows/hero_bubble_ui.h"

namespace core {

ENGINE_REGISTER(AllyController)
ENGINE_OPERATION(AllyController, UpdateWeapon)

namespace {

constexpr float WalkAnimationSpeed = 2.f;
// An ally closes in on its target point ever more slowly, and would never be seen to stand without this.
constexpr float StandingSpeed = 0.15f;
// A shot holds the facing this long against the walking direction.
constexpr float FacingLockSeconds = 1.f;
constexpr float MuzzleDistance = 1.f;
// The lead is worked out for a flight that is this much shorter than the way to the target.
constexpr float MinLeadSlack = 0.75f;
constexpr float MaxLeadSlack = 2.f;
constexpr int NoSkillLevel = -1;

}  // namespace

Task<> AllyController::InitializeInternal(EnemySpawnData) {
    Animator().SetWalkAnimSpeed(WalkAnimationSpeed);
    _handGun.Initialize(_handGunControl, _handGunLimits);
    // Without this a fresh ally would steer for the origin until a behaviour sets a target.
    TargetPosition = Position();
    return {};
}

void AllyController::OnEnabled() {
    CharacterControllerBase::OnEnabled();
    if (_heroBubble) _heroBubble->Initialize();
    // Behaviours attached while the ally was disabled are dropped here without Finalize, so the
    // counter has to be reset by hand.
    _activeBehaviours.clear();
    MoveToTarget = 0;
    for (const auto& behaviour : _behaviours) {
        if (behaviour) AddBehaviour(behaviour->Clone());
    }
}

void AllyController::OnDisabled() {
    CharacterControllerBase::OnDisabled();
    // Last attached, first finalized; each one is still in the list while its Finalize runs.
    for (; !_activeBehaviours.empty(); _activeBehaviours.pop_back()) _activeBehaviours.back()->Finalize(*this);
    if (_heroBubble) _heroBubble->Dispose();
    _handGun.StopLowering();
}

AllyController::Behaviours::iterator AllyController::FindBehaviour(std::type_index type) {
    return std::ranges::find(_activeBehaviours, type, [](const auto& attached) {
        const IAllyBehaviour& behaviour = *attached;
        // On a reference to a polymorphic object typeid gives the class of the object itself, so
        // asking for a base class finds nothing.
        return std::type_index(typeid(behaviour));
    });
}

void AllyController::AddBehaviour(std::unique_ptr<IAllyBehaviour> behaviour) {
    if (!behaviour) return;
    // The object stays where it is when its pointer moves, so this reference holds to the end of
    // the method.
    IAllyBehaviour& added = *behaviour;
    if (const auto old = FindBehaviour(typeid(added)); old != _activeBehaviours.end()) {
        // The newcomer takes the old slot, which keeps the order that steering and target choice
        // depend on. The old one is finalized before the new one is initialized, so MoveToTarget
        // stays balanced.
        std::exchange(*old, std::move(behaviour))->Finalize(*this);
    } else {
        _activeBehaviours.push_back(std::move(behaviour));
    }
    added.Initialize(*this);
}

void AllyController::RemoveBehaviour(std::type_index type) {
    const auto attached = FindBehaviour(type);
    if (attached == _activeBehaviours.end()) return;
    (*attached)->Finalize(*this);
    _activeBehaviours.erase(attached);
}

void AllyController::VisitBehaviours(void (IAllyBehaviour::*operation)(AllyController&)) {
    // An operation must not attach or detach behaviours, as that would invalidate this loop.
    for (const auto& behaviour : _activeBehaviours) engine::RunLogged([&] { (*behaviour.*operation)(*this); });
}

void AllyController::MyFixedUpdate() {
    if (!IsInPlay()) return;
    CharacterControllerBase::MyFixedUpdate();
    if (IsDead()) return;  // bled out
    // A body that is not dynamic is not steered, though its behaviours and its gun still run.
    if (MoveToTarget > 0 && _rigidbody->Type() == engine::BodyType::Dynamic) {
        const Motion motion = CalculateTargetVelocity();
        _rigidbody->SetVelocity(motion.Velocity);
        _rigidbody->SetAngularVelocity(motion.AngularVelocity);
    } else {
        _rigidbody->SetAngularVelocity(0.f);  // drag ends a roll, but not a spin
    }
    VisitBehaviours(&IAllyBehaviour::FixedUpdate);
    UpdateWeapon();
}

void AllyController::MyUpdate() {
    if (!IsInPlay()) return;
    CharacterControllerBase::MyUpdate();
    VisitBehaviours(&IAllyBehaviour::Update);
    const Vector2 velocity = _rigidbody->Velocity();
    const bool walks = engine::SquaredLength(velocity) > StandingSpeed * StandingSpeed;
    Animator().SetState(walks ? CharacterAnimationState::Walk : CharacterAnimationState::Idle);
    if (walks && !_visualMirror && Clock::Now() > _facesShotUntil) FaceAlong(velocity.x);
}

AllyController::Motion AllyController::CalculateTargetVelocity() {
    // The distance itself serves as the speed, up to the limit: with a speed of 3, a target 10
    // away gives 3, and one 0.1 away gives 0.1, which MyUpdate shows as standing.
    return {engine::ClampLength(engine::ToVector2(TargetPosition - Position()), Speed())};
}

void AllyController::UpdateWeapon() {
    // Reloading goes first, so a refill can be fired in the same step. Ammo starts at 0, so the
    // first shot waits for the first refill.
    TryToReload();
    TryToShoot();
}

void AllyController::TryToReload() {
    if (_reloadCooldown.TryAction()) _currentAmmo = _maxAmmo;
}

void AllyController::TryToShoot() {
    // Ammo is tested first, so an empty gun does not use up the shot cooldown.
    if (_currentAmmo <= 0 || !_shotCooldown.TryAction()) return;
    if (Clock::Now() > _changeTargetTime) SelectTarget();
    if (!_currentTarget) return;
    const Vector3 direction = CalculateShootDirection(Position());
    Shoot(direction);
    // Shoot has already taken the round, so 0 here means that this shot was the last one.
    FireShoot(direction, _currentAmmo == 0);
}

void AllyController::SelectTarget() {
    // Set before the search, so a search without a result also waits out the cooldown.
    _changeTargetTime = Clock::Now() + _changeTargetCooldown;
    _currentTarget = nullptr;
    for (const auto& behaviour : _activeBehaviours) {
        engine::RunLogged([&] { _currentTarget = behaviour->SelectTarget(*this); });
        if (_currentTarget) return;
    }
}

Vector3 AllyController::CalculateShootDirection(Vector3 position) const {
    // Needs a current target. One at a distance of 8 that moves sideways at 2, with a bullet speed
    // of 10 and a slack of 1, gives 7 / 8 = 0.875 seconds, so the aim goes 1.75 to its side.
    const Vector3 offset = _currentTarget->Position() - position;
    const auto& body = _currentTarget->Rigidbody();
    const Vector2 velocity = body ? body->Velocity() : Vector2(0.f);
    const float closingSpeed = _bulletSpeed - engine::Length(velocity);
    // A target at least as fast as the bullet has no usable lead, and dividing by 0 is avoided
    // too.
    if (closingSpeed <= 0.f) return engine::Normalized(offset);
    const float flight = engine::Length(offset) - engine::GlobalRandom::Range(MinLeadSlack, MaxLeadSlack);
    return engine::Normalized(offset + engine::ToVector3(velocity) * (flight / closingSpeed));
}

void AllyController::Shoot(Vector3 direction) {
    sound::SoundManager::Instance().Play(_shootSoundId);
    --_currentAmmo;
    const auto bullet = TakeProjectile(_bullet, Position() + direction * MuzzleDistance);
    bullet->Play(direction, _bulletDuration, _bulletSpeed, _damageConfig, SkillId::Pistol, NoSkillLevel, false,
                 _isReflectingFromScreenBounds);
}

void AllyController::FireShoot(Vector3 direct, bool lastAmmo) {
    PlayMuzzleFlash(_shootVfx, _shootFxScaleMin, _shootFxScaleMax);
    Animator().SetShoot();
    if (!_isNeedAutoRotate) {
        _facesShotUntil = Clock::Now() + FacingLockSeconds;
        // Turning comes before Aim, which is given the side that the ally now faces.
        FaceAlong(direct.x);
    }
    _handGun.Aim(engine::AngleOf(engine::ToVector2(direct)), FacesLeft(), lastAmmo);
}

void AllyController::OnHit(float val, Ref<CharacterControllerBase>, DamageType) {
    ShowWound(val);
    _onHit.Invoke(ActorId());
}

void AllyController::Die(float, bool) {
    // MyFixedUpdate returns early for the dead, so no later step would stop the spin; the
    // remaining speed is left to drag.
    _rigidbody->SetAngularVelocity(0.f);
    Animator().SetState(CharacterAnimationState::Death);
    _onDie.Invoke(ActorId());
}

std::vector<std::string> AllyController::TemplateFaults() const {
    std::vector<std::string> faults = CharacterControllerBase::TemplateFaults();
    if (_healthMax <= 0.f) faults.emplace_back("an ally without health is dead from the start");
    if (!_rigidbody || _rigidbody->Drag() <= 0.f) faults.emplace_back("needs a body with drag, or it never stops");
    // A _maxAmmo of 0 makes an unarmed ally, which needs neither.
    if (_maxAmmo > 0 && !(_bullet && _damageConfig)) faults.emplace_back("a gun needs a bullet and its damage");
    return faults;
}

}  // namespace core
