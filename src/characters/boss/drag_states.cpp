/*
 * Runs a boss's charge as a chain of states: aim, pause, rush, recover, then back to the choice of
 * the next action. Each state hands the same action settings to the next. The target's position is
 * taken once, when aiming ends, and carried through the pause, so the rush sets off towards where
 * the target stood then. The aim line is switched on by the first state and off by the rush.
 */
#include "characters/boss/drag_states.h"

#include "battle/core.h"
#include "characters/base/fx/aim_line_fx.h"
#include "characters/enemies/weapons/enemy_gun_projectile_base.h"
#include "characters/titan/titan_controller.h"
#include "engine/physics/collider.h"
#include "frame/engine/random.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core::boss {

namespace {

constexpr float RamStaggerSeconds = 0.5f;
constexpr float RamShareOfTitanTime = 1.f / 3.f;
constexpr float RamBlastRadius = 2.f;
/// The cosine above which a ram is head-on, and ends the rush.
constexpr float HeadOn = 0.5f;

}  // namespace

void FindDragDirectionState::OnEnter() {
    _duration = Core::Instance().Random().NextRange(_cycleAction->FindDragDirectionStateDurationMin,
                                                    _cycleAction->FindDragDirectionStateDurationMax);
    Stand();
    Root->AimLineInst->Node().SetActive(true);
    DrawLine();
}

void FindDragDirectionState::Update() {
    DrawLine();
    if (TimeSpent() > _duration) Root->SetState(Make<LetPlayerEscapeDragState>(Root, _cycleAction, TargetPosition()));
}

void FindDragDirectionState::DrawLine() const {
    Root->AimLineInst->SetPointsPositions(Root->Position(), TargetPosition());
}

void LetPlayerEscapeDragState::FixedUpdate() {
    if (TimeSpent() <= _cycleAction->LetPlayerEscapeDragStateDuration) return;
    Root->SetState(Make<DragState>(Root, _cycleAction, _targetPos));
}

// The base class has already taken over the pointer when these initialisers run, so they read
// _cycleAction; the moved-from parameter would be null. An unknown gun id throws here, before the
// rush begins.
DragState::DragState(Ref<BossController> root, std::shared_ptr<const DragCycleAction> action, Vector3 targetPos)
    : ActionState(root, std::move(action)),
      _gun(_cycleAction->ShootWhileDashing ? &root->GetGun(_cycleAction->GunId) : nullptr),
      _direction(engine::Normalized(engine::ToVector2(targetPos - root->Position()))) {}

void DragState::OnEnter() {
    _velocity = Root->Rigidbody()->Velocity();
    Root->OnCollisionWithFence.Add({this, [this] { _isCollidedWithFence = true; }});
    Root->AimLineInst->Node().SetActive(false);
    StartMoving(CharacterAnimationState::Attack);
}

void DragState::FixedUpdate() {
    AddDragForce();
    TryShoot();
    if (TimeSpent() > _cycleAction->DragDuration) BreakDragState();
}

void DragState::AddDragForce() {
    // A rush that has no direction of its own gets none from the Titan either.
    const bool homes = Core::Instance().PlayerMode() == PlayerMode::Titan && _direction != Vector2(0.f) &&
                       Root->Target().IsTargetIsPlayer(Root->Position());
    if (homes) {
        const Vector2 toTitan = engine::Normalized(engine::ToVector2(TargetPosition() - Root->Position()));
        // Right on top of the Titan there is no direction to take, so the rush keeps its last one.
        if (toTitan != Vector2(0.f)) _direction = toTitan;
    }
    engine::Body& body = *Root->Rigidbody();
    body.AddForce(_direction * Root->Speed() * _cycleAction->DragSpeedFactor);
    _velocity = body.Velocity();
}

void DragState::TryShoot() {
    if (!_gun || _isCollidedWithFence || !_gun->CanShootNow(0.f)) return;
    if (auto* sides = dynamic_cast<EnemyGunSides*>(_gun)) {
        sides->Shoot(_direction);
    } else {
        _gun->Shoot();
    }
}

// The dot product is the cosine of the angle between the rush and the line to the Titan. At 45
// degrees it is about 0.71: the Titan is thrown at 71% of the rush's velocity and the rush ends.
// At 70 degrees it is about 0.34: the Titan takes the same damage and a weaker push, and the rush
// goes on. At zero or below the boss is not moving towards the Titan, and nothing happens.
void DragState::OnCollisionEnter(const engine::Contact& collision) {
    const auto titan = Core::Instance().Player().As<TitanController>();
    if (!titan || !collision.Other.Node().IsInside(titan->Node())) return;
    const Vector2 toTitan = engine::Normalized(engine::ToVector2(titan->Position() - Root->Position()));
    const float squareness = glm::dot(toTitan, engine::Normalized(_velocity));
    if (squareness <= 0.f) return;

    titan->BlockInput(RamStaggerSeconds);
    titan->Rigidbody()->SetVelocity(_velocity * squareness);
    titan->Hit(titan->CalculateTimeDamage(RamShareOfTitanTime, /*relativeTime=*/true));
    SkillHelper::ShowExplosionFx(titan->Position(), RamBlastRadius);
    sound::SoundManager::Instance().PlayFXForced(sound::SoundId::HomingMissile);
    if (squareness > HeadOn && !IsDoomed()) BreakDragState();
}

void DragState::BreakDragState() {
    Root->SetState(Make<AfterDragState>(Root, _cycleAction));
}

// The cooldown counts from the end of the rush, not from its start. The fence handler captures
// this state, so it has to be removed here: the boss and its signal outlive the state.
void DragState::OnExit() {
    Root->DragCooldown().OnAction();
    Root->OnCollisionWithFence.Remove(this);
}

void AfterDragState::OnEnter() {
    // Drops what is left of the rush's speed, which could otherwise carry the boss on through its
    // pause.
    Root->Rigidbody()->SetVelocity({0.f, 0.f});
    Root->Animator().SetState(CharacterAnimationState::Idle);
}

void AfterDragState::FixedUpdate() {
    if (TimeSpent() > _cycleAction->AfterDragStayDuration) Finish();
}

}  // namespace core::boss
