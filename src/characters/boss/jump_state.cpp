/*
 * Plays a boss's jump as a queue of timed stages. OnEnter makes the body kinematic, then queues
 * the stages of the plain or the super jump and a landing that both share; Update runs them one
 * after another, animating the front stage each frame and calling its end step once. The end steps
 * feed the later stages: ShowDangerZone fixes the landing point, LiftOff the take-off point and
 * the shadow's offset, and Explosion deals damage at the landing point. OnExit restores the boss,
 * also when the jump is cut short.
 */
#include "characters/boss/jump_state.h"

#include "battle/camera/camera_follow.h"
#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/base/character_flip.h"
#include "characters/base/fx/override_skeleton_bone_transform.h"
#include "characters/enemies/weapons/enemy_bullet_grenade.h"
#include "engine/physics/collider.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core::boss {

namespace {

constexpr float SquashSeconds = 0.5f;
constexpr float CrouchSeconds = 1.f / 3.f;
constexpr float LeapSeconds = 0.6f;
constexpr float RiseSeconds = 0.3f;  // and the fall's
/// After the landing, until touching the boss hurts again.
constexpr float GraceSeconds = 0.5f;
constexpr float BlastFxRadius = 2.f;
constexpr float AboveTheView = 2.f;
constexpr Vector3 FarAway{0.f, 10500.f, 0.f};
constexpr Color Warning{1.f, 0.f, 0.f, 1.f};

}  // namespace

void JumpState::OnEnter() {
    engine::Body& body = *Root->Rigidbody();
    // The type and colour have to be read before they are overwritten below, since OnExit restores
    // them from these copies.
    _rigidbodyType = body.Type();
    _blinkColor = Root->BlinkColor();
    body.SetType(engine::BodyType::Kinematic);
    body.SetVelocity({0.f, 0.f});
    Root->SetBlinkColor(Warning);
    Root->ContactDamage()->SetEnabled(false);
    Root->Animator().SetState(CharacterAnimationState::Idle);

    if (_cycleAction->JumpMode == JumpCycleAction::Mode::SuperJump) {
        ScriptSuperJump();
    } else {
        ScriptJump();
    }
    // The take-off's squash runs backwards here, from stretched to normal, and only then is the
    // collider back. Contact damage stays off through the grace stage, until OnExit.
    Then(SquashSeconds, [this](float t) { AnimateScale(1.f - t); }, [this] { Root->Collider()->SetEnabled(true); });
    Then(GraceSeconds, nullptr);
}

void JumpState::ScriptJump() {
    const float flashSeconds = _cycleAction->DelayBeforeAiming + _cycleAction->AimingDuration;
    // One blink spans two stages, so it follows the time spent in the state instead of the stage's
    // own t, which starts over. With both durations at 1 second, it is halfway when the first
    // stage ends. This needs these two stages to come first.
    const auto flash = [this, flashSeconds](float) {
        AnimateBlink(engine::InverseLerp(0.f, flashSeconds, TimeSpent()));
    };
    // Captures this rather than the points, because neither is known when the stage is queued; the
    // end steps of the two stages before it set them.
    const auto leap = [this](float t) {
        Root->SetPosition(PointOnLob(_takeOff, _landing, t));
        PlaceShadow(engine::Lerp(_takeOff, _landing, t), 1.f);
    };
    Then(_cycleAction->DelayBeforeAiming, flash, [this] { ShowDangerZone(); });
    Then(_cycleAction->AimingDuration, flash, [this] { LiftOff(); });
    ThenSpring(LeapSeconds, leap, [this] { Explosion(); });
}

void JumpState::ScriptSuperJump() {
    const auto hover = [this](Vector3 ground, float height) {
        Root->SetPosition(engine::Lerp(ground, GetUpPosition(ground), height));
        PlaceShadow(ground, 1.f - height);
    };
    Then(_cycleAction->PrepareDuration, [this](float t) { AnimateBlink(t); }, [this] { LiftOff(); });
    ThenSpring(
        RiseSeconds, [=, this](float t) { hover(_takeOff, t); },
        [this] { Root->SetPosition(GetUpPosition(_takeOff) + FarAway); });
    // The boss is parked far above by now. The landing point is chosen only after this delay,
    // which leaves the target AimingDuration plus the 0.3 seconds of the fall to get away.
    Then(_cycleAction->DelayBeforeAiming, nullptr, [this] { ShowDangerZone(); });
    Then(_cycleAction->AimingDuration, nullptr);
    Then(RiseSeconds, [=, this](float t) { hover(_landing, 1.f - t); }, [this] { Explosion(); });
}

void JumpState::Then(float duration, std::function<void(float)> animate, std::function<void()> end) {
    _processes.push_back({duration, std::move(animate), std::move(end)});
}

void JumpState::ThenSpring(float moveDuration, std::function<void(float)> move, std::function<void()> end) {
    // A leap of 0.6 seconds gives 0.33 + 0.6 = 0.93 in total: the squash takes the first 0.5
    // seconds and the move starts at 0.33, so they overlap. The maximum lets the squash finish
    // even when the move is very short.
    const float total = std::max(SquashSeconds, CrouchSeconds + moveDuration);
    const auto animate = [=, this](float t) {
        AnimateScale(engine::InverseLerp(0.f, SquashSeconds, t * total));
        move(engine::InverseLerp(CrouchSeconds, CrouchSeconds + moveDuration, t * total));
    };
    Then(total, animate, std::move(end));
}

void JumpState::Update() {
    if (_processes.empty()) return Finish();
    const Stage& stage = _processes.front();
    _stageTime += Clock::Delta();
    const bool isOver = _stageTime >= stage.Duration;
    // The last call gets exactly 1, so a stage ends in its final pose even if the frame
    // overshoots, and a stage of zero duration never divides by zero.
    if (stage.Animate) stage.Animate(isOver ? 1.f : _stageTime / stage.Duration);
    if (!isOver) return;
    // The end step must run before the pop, which destroys the stage that holds it. Time beyond
    // the stage's duration is not carried over to the next.
    if (stage.End) stage.End();
    _processes.pop_front();
    _stageTime = 0.f;
}

void JumpState::OnExit() {
    // Loot and copies appear where the boss is, which must not be the sky.
    if (_isAirborne) Root->SetPosition(_takeOff);
    Root->Collider()->SetEnabled(true);
    Root->ContactDamage()->SetEnabled(true);
    Root->Rigidbody()->SetType(_rigidbodyType);
    Root->SetBlinkColor(_blinkColor);
    Root->SetBlinkValue(0.f);
    ReleaseShadow();
    SetScale(Vector3(1.f));
}

void JumpState::ShowDangerZone() {
    _landing = TargetPosition();
    const auto zone = Core::Instance().PoolingManager().Take(EnemyGunBase::DangerZoneKey);
    zone->Node().SetPosition(_landing);
    zone->Node().SetLocalScale(Vector3(_cycleAction->DamageRadius));
    // Both scripts queue the aiming stage right after this step, so the zone is given back as that
    // stage ends.
    zone->ReturnToCache(_cycleAction->AimingDuration);
}

void JumpState::LiftOff() {
    _isAirborne = true;
    _takeOff = Root->Position();
    Root->Collider()->SetEnabled(false);
    Root->SetBlinkColor(_blinkColor);
    Root->SetBlinkValue(0.f);
    if (const auto& shadow = Root->ShadowTransform()) {
        shadow->SetEnabled(true);
        shadow->ResetTransform();
        // Measured from the take-off point, which therefore has to be set first. PlaceShadow adds
        // this offset to each point on the ground.
        _shadowOffset = shadow->Transform().Position() - _takeOff;
        _shadowScale = shadow->Transform().LocalScale();
    }
}

void JumpState::Explosion() {
    // Cleared so that OnExit leaves the boss where it landed instead of returning it to the
    // take-off point.
    _isAirborne = false;
    ReleaseShadow();
    const float damage = _cycleAction->DamageFactor * static_cast<float>(Root->ForceFieldDamage());
    SkillHelper::EnemyDoAreaDamage(_landing, _cycleAction->DamageRadius, damage, _cycleAction->PushForce);
    SkillHelper::ShowVerticalExplosionFx(_landing, BlastFxRadius);
    sound::SoundManager::Instance().Play(sound::SoundId::ArtilleryHit);
}

void JumpState::AnimateBlink(float t) const {
    // The blink peaks whenever the phase is odd: at t of about 0.33, 0.58, 0.75, 0.88 and 1, which
    // makes five flashes at shrinking intervals.
    const float phase = 9.f * t * t;  // faster and faster, and fully lit at the end
    Root->SetBlinkValue(0.5f - 0.5f * std::cos(phase * engine::Pi));
}

void JumpState::AnimateScale(float t) const {
    // At t = 1/3 the boss is flattest, at (1.2, 0.8); at 2/3 it is back to normal, and at 1 it is
    // stretched to (0.8, 1.2). Over 0.5 seconds, 2/3 falls at 0.33, just as the crouch ends and
    // the move begins.
    const float squash = 0.2f * std::sin(1.5f * engine::Pi * t);
    SetScale({1.f + squash, 1.f - squash, 1.f});
}

void JumpState::SetScale(Vector3 scale) const {
    if (auto* flip = dynamic_cast<CharacterFlipScale*>(Root->FlipController())) {
        flip->SetScale(scale);
    } else if (const auto& container = Root->FlipContainer()) {
        container->SetLocalScale(scale);
    }
}

void JumpState::PlaceShadow(Vector3 groundPosition, float size) const {
    const auto& shadow = Root->ShadowTransform();
    if (!shadow) return;
    shadow->Transform().SetPosition(groundPosition + _shadowOffset);
    shadow->Transform().SetLocalScale(_shadowScale * size);
}

void JumpState::ReleaseShadow() const {
    const auto& shadow = Root->ShadowTransform();
    if (!shadow) return;
    shadow->ResetTransform();
    shadow->SetEnabled(false);
}

Vector3 JumpState::GetUpPosition(Vector3 position) {
    // The view is read on each call, so the point stays above the top of the screen while the
    // camera moves.
    return {position.x, Core::Instance().Camera()->View().Max().y + AboveTheView, position.z};
}

}  // namespace core::boss
