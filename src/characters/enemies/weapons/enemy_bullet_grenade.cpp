/*
 * Flies a pooled grenade along an arc and resolves its landing. Play stores the path, runs the
 * launch actions and starts Fly, which moves and turns the grenade once a frame. When the time is
 * up, Land leaves a puddle or deals area damage, then returns the grenade to its pool.
 */
#include "characters/enemies/weapons/enemy_bullet_grenade.h"

#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/base/fx/reusable_fx_base.h"
#include "characters/enemies/enemy_poison_puddle.h"
#include "engine/core/register.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(EnemyBulletGrenade)

namespace {

constexpr float MinLobHeight = 5.f;
/// How far back along the arc a grenade looks to find its heading, in seconds.
constexpr float HeadingSample = 1.f / 60.f;

}  // namespace

// A throw of 3 units peaks at 5, one of 12 at 12, both at t = 0.5. Below 0 the line runs on
// backwards while the clamp keeps the height at 0, so a heading can be sampled at launch.
Vector3 PointOnLob(Vector3 from, Vector3 to, float t) {
    const float height = std::max(engine::Length(engine::ToVector2(to - from)), MinLobHeight);
    return engine::LerpUnclamped(from, to, t) + Vector3(0.f, engine::Clamp01(std::sin(engine::Pi * t)) * height, 0.f);
}

Task<> EnemyBulletGrenade::Play(Vector3 startPosition, Vector3 targetPosition, float flyDuration, float damage,
                                float damageRadius, float pushForce) {
    _startPosition = startPosition;
    _targetPosition = targetPosition;
    _flyDuration = flyDuration;
    Node().SetPosition(startPosition);
    for (const auto& action : _actions) action->Execute();
    return StartRoutine(Fly(damage, damageRadius, pushForce));
}

Task<> EnemyBulletGrenade::Fly(float damage, float damageRadius, float pushForce) {
    // With a duration of 0 the loop is skipped and the grenade lands at once, so GetPosition never
    // divides by zero.
    for (float time = 0.f; time < _flyDuration; time += Clock::Delta()) {
        Node().SetPosition(GetPosition(time));
        UpdateRotation(time);
        co_await engine::NextFrame(Core::Cts());
    }
    Land(damage, damageRadius, pushForce);
}

Vector3 EnemyBulletGrenade::GetPosition(float time) const {
    return PointOnLob(_startPosition, _targetPosition, time / _flyDuration);
}

void EnemyBulletGrenade::UpdateRotation(float time) {
    if (_rotationMode == RotationMode::SimpleRotation) {
        // Halfway through a throw to the right, 1080 * -1 * 0.5 gives -540 degrees.
        Node().SetAngle(_fullTurn * engine::Sign(_startPosition.x - _targetPosition.x) * time / _flyDuration);
    } else if (_rotationMode == RotationMode::FollowTrajectory) {
        const Vector2 heading = engine::ToVector2(GetPosition(time) - GetPosition(time - HeadingSample));
        // Too short a step has no usable direction, so the last angle stays.
        if (engine::Length(heading) > 1e-5f) Node().SetAngle(engine::AngleOf(heading) + _rotationOffset);
    }
}

// Uses the stored target, since the last frame of flight stops short of it. A puddle takes the
// damage for each hit and ignores pushForce.
void EnemyBulletGrenade::Land(float damage, float damageRadius, float pushForce) {
    if (const auto puddle = Core::Instance().PoolingManager().GetInstanceFromCache(_poisonPuddle)) {
        puddle->Node().SetPosition(_targetPosition);
        puddle->Play(_poisonPuddleDuration, damageRadius, damage, _poisonPuddleHitCooldown);
    } else {
        SkillHelper::EnemyDoAreaDamage(_targetPosition, damageRadius, damage, pushForce);
    }
    if (_explosionFx) SkillHelper::ShowFx(_targetPosition, _explosionFx);
    sound::SoundManager::Instance().Play(_explosionSoundId);
    ReturnToCache();
}

}  // namespace core
