/*
 * Runs the hero: input, facing, attacks, health, shield and being in or out of play. MyUpdate
 * turns the stick into a wanted velocity and MyFixedUpdate gives it to the body, unless a push has
 * blocked input. Maximum health, defence and speed are read from the level's stats at each call,
 * and a stat event keeps current health in step. Skills are built in the first life and kept for
 * later ones, while event subscriptions are renewed on each initialization. Dead or deactivated
 * heroes skip both updates.
 */
#include "characters/hero/player_controller.h"

#include "battle/core.h"
#include "battle/items/player_bag.h"
#include "characters/base/character_input_base.h"
#include "characters/hero/invulnerability.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tasks/waits.h"
#include "frame/configs/hero_config.h"
#include "frame/events/global_event_manager.h"
#include "frame/services/vibration.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/magnet.h"
#include "skills/framework/player_stats_manager.h"
#include "skills/framework/skills.h"
#include "ui/effects/sprite_animator.h"
#include "ui/windows/hero_bubble_ui.h"

namespace core {

ENGINE_REGISTER(PlayerController)

namespace {

constexpr float WalkAnimationSpeed = 2.f;
constexpr float FacingLockSeconds = 1.f;

}  // namespace

float PlayerController::HealthMax() const {
    return Core::Instance().PlayerStatsManager().HealthMax().Value();
}

float PlayerController::Defence() const {
    // While the shield exists, its mere presence replaces the defence stat with the largest float.
    if (_invulnerability) return std::numeric_limits<float>::max();
    return Core::Instance().PlayerStatsManager().Defence().Value();
}

float PlayerController::Speed() const {
    return Core::Instance().PlayerStatsManager().Speed().Value();
}

Vector3 PlayerController::ShootPosition() const {
    // Without a muzzle effect, shots start at the hero's own position.
    return _shootVfx ? _shootVfx->Node().Position() : Position();
}

Ref<Skills> PlayerController::Skills() const {
    return _skills;
}

void PlayerController::SetHealth(float value) {
    const Core& level = Core::Instance();
    if (level.IsPlayerModeLocked()) return;
    // Only lowering is refused for a hero who isn't the level's current player or is deactivated;
    // an equal or higher value passes.
    if ((level.Player() != this || _deactivated) && value < Health()) return;
    CharacterControllerBase::SetHealth(value);
    // Sent after the base class has stored the value, so listeners get the resulting health rather
    // than the requested one.
    _onHealthChanged.Emit(_health, HealthPercent);
}

Task<> PlayerController::InitializeInternal(EnemySpawnData) {
    _rigidbody->SetMass(Core::Instance().Context().HeroConfig->Mass());
    _handGun.Initialize(_handGunControl, _handGunAgles);
    if (!_skills) {
        // Created before the two tasks start, since InitializeSkills hands it to the skill
        // manager. Its presence also marks the first life as done.
        _skills = Make<core::Skills>(this);
        co_await engine::WhenAll({InitializeInternalBehaviours(), InitializeSkills()});
    }

    events::GlobalEventManager::Unsubscribe(*this);  // an earlier life may have left it on the bus
    events::GlobalEventManager::Subscribe<events::PlayerStatFloatChangedCoreEvent>(*this);
    Animator().SetWalkAnimSpeed(WalkAnimationSpeed);
    if (_heroBubble) _heroBubble->Initialize();
    SetDeactivated(false);
}

Task<> PlayerController::InitializeInternalBehaviours() {
    return CreateMagnet("Core/InternalBeh/Magnet");
}

Task<> PlayerController::CreateMagnet(std::string key) {
    _internalMagnet = CreateInternalBehaviour<Magnet>(key);
    _internalMagnet->Initialize(0, this);
    co_return;
}

Task<> PlayerController::InitializeSkills() {
    const configs::HeroConfig& hero = *Core::Instance().Context().HeroConfig;
    SkillManager& manager = Core::Instance().SkillManager();
    return engine::WhenAll({
        manager.TryAddOrUpgradeSkill(_skills, hero.UniqueActiveSkillId(), hero.UniqueActiveSkillLevel(), true),
        manager.TryAddOrUpgradeSkill(_skills, hero.UniquePassiveSkillId(), hero.UniquePassiveSkillLevel(), true),
    });
}

void PlayerController::MyUpdate() {
    if (IsDead() || _deactivated) return;

    // Any tilt of the stick is full speed.
    const Vector2 stick = Core::Instance().Input().GetInputXY();
    // Kept for MyFixedUpdate, which moves the body. At speed 5, a stick of (0.3, 0.4) becomes
    // (0.6, 0.8) and then (3, 4).
    _moveSpeed = engine::Normalized(stick) * Speed();
    Animator().SetState(stick == Vector2(0.f) ? CharacterAnimationState::Idle : CharacterAnimationState::Walk);

    _skills->Update();
    // Uses the body's real velocity, so a push can turn the hero as well as the stick.
    // TurnToTarget suspends this for a while.
    if (Clock::Now() > _rotationToDirectionLocked) FaceAlong(_rigidbody->Velocity().x);
    if (_isNeedAutoRotate) AutoFlipAction();
}

void PlayerController::MyFixedUpdate() {
    if (IsDead() || _deactivated) return;
    CharacterControllerBase::MyFixedUpdate();
    // While input is blocked the velocity is left alone, so a push carries on. The starting value
    // of minus infinity lets the stick work from the first step.
    if (Clock::Now() > _inputBlockedTime) _rigidbody->SetVelocity(_moveSpeed);
    _skills->FixedUpdate();
}

void PlayerController::OnEvent(const events::PlayerStatFloatChangedCoreEvent& e) {
    // The health that is missing stays the same.
    if (e.Type == PlayerStatType::HealthMax) SetHealth(HealthMax() - (e.OldValue - Health()));
}

void PlayerController::FireShoot(Vector3 direct, bool lastAmmo) {
    PlayMuzzleFlash(_shootVfx, _shootFxScaleMin, _shootFxScaleMax);
    // The direction is an offset from the hero, while PresentAttack expects a point in the world.
    PresentAttack(Position() + direct);
    // Comes after PresentAttack, which may turn the hero, so that FacesLeft gives the new side.
    _handGun.Aim(engine::AngleOf(engine::ToVector2(direct)), FacesLeft(), lastAmmo);
}

void PlayerController::FireAttack(Vector3 target, Callback<> onCallback) {
    _onAttackCallback = std::move(onCallback);
    PresentAttack(target);
    // The callback runs when the blow lands, 0.2 seconds after the swing by default.
    RunAfter(attackAnimDuration, {this, [this] { _onAttackCallback(); }});
}

void PlayerController::PresentAttack(Vector3 target) {
    AnimateAttack();
    // A hero that rotates by itself is flipped in MyUpdate instead.
    if (!_isNeedAutoRotate) TurnToTarget(target);
}

void PlayerController::TurnToTarget(Vector3 target) {
    // A turn at second 10 holds until the clock has passed 11; a further attack starts the second
    // anew.
    _rotationToDirectionLocked = Clock::Now() + FacingLockSeconds;
    FaceAlong(target.x - Position().x);
}

void PlayerController::OnHit(float val, Ref<CharacterControllerBase> damageDealer, DamageType damageType) {
    _onHitAction.Emit(damageType, damageDealer, val);
    ShowWound(val);
    helpers::Vibration::VibratePop();
}

void PlayerController::Die(float, bool) {
    Animator().SetState(CharacterAnimationState::Death);
    // Defeat is announced only after the death animation has had its time, 1 second by default.
    RunAfter(dieAnimDuration, {this, [] { Core::Instance().OnPreDefeat(); }});
}

void PlayerController::SetDeactivated(bool value) {
    // A repeated call changes nothing, so the bubble, name and health bar aren't set up or taken
    // down twice.
    if (value == _deactivated) return;
    _deactivated = value;
    if (_playerCollider) _playerCollider->SetEnabled(!value);
    if (_rigidbody) _rigidbody->SetEnabled(!value);
    // Skills are empty before the first initialization, hence the check.
    if (_skills && _skills->Root()) _skills->Root()->SetActive(!value);

    if (value) {
        Animator().SetState(CharacterAnimationState::Idle);
        if (_heroBubble) _heroBubble->Dispose();
        SetActorId({});
        HideHealthBar();
    } else {
        if (_heroBubble) _heroBubble->Initialize();
        ResetActorId();
        ShowHealthBar();
    }
}

void PlayerController::Recover() {
    SetHealth(HealthMax());
    // The old shield goes in every mode, but a new one is given only in the default mode.
    EndInvulnerability();
    if (Core::Instance().PlayerMode() == PlayerMode::Default) CreateInvulnerability();
}

void PlayerController::CreateInvulnerability() {
    // Removes a running shield first, so a second call starts a new one instead of stacking them.
    EndInvulnerability();
    _invulnerability = AddInternalBehaviour<Invulnerability>("Core/Player/InternalBehaviour/Invulnerability");
    if (!_invulnerability) return;
    // Connected before Activate, so the end is heard however soon it comes.
    _invulnerability->OnFinish.Add({this, &PlayerController::EndInvulnerability});
    _invulnerability->Activate();
}

void PlayerController::EndInvulnerability() {
    RemoveInternalBehaviour(_invulnerability);
}

void PlayerController::Dispose() {
    if (_skills) _skills->Dispose();
    if (_heroBubble) _heroBubble->Dispose();
    // Undoes the subscription made in InitializeInternal, so the bus stops calling this hero.
    events::GlobalEventManager::Unsubscribe(*this);
}

void PlayerController::OnDisabled() {
    CharacterControllerBase::OnDisabled();
    _handGun.StopLowering();
}

std::vector<std::string> PlayerController::TemplateFaults() const {
    std::vector<std::string> faults = CharacterControllerBase::TemplateFaults();
    // While BlockInput lasts, MyFixedUpdate sets no velocity, so slowing a push is left to the
    // drag.
    if (!_rigidbody || _rigidbody->Drag() <= 0.f) faults.emplace_back("needs a body with drag, or a push never ends");
    return faults;
}

}  // namespace core
