/*
 * Runs a pooled fire for a set time: it deals area damage at intervals, and plays its ending clip
 * before it returns to the pool. BurningGround places the fires and works out their duration and
 * damage at ignition.
 */
#include "skills/hero/molotov_fire.h"

#include "engine/animation/clip_player.h"
#include "engine/core/register.h"
#include "skills/framework/player_stats_manager.h"
#include "skills/framework/projectiles.h"
#include "skills/framework/skill_helper.h"

namespace core {

ENGINE_REGISTER(MolotovFire)

void MolotovFire::Initialize(float duration, float damage, float hitCooldown, float radius) {
    _hitCooldown = CooldownTimer(hitCooldown);
    _damage = damage;
    _radius = radius;
    // With a duration of 5 and a _dieDownDuration of 1, the clip starts after 4.
    _dieDownTime = Clock::Now() + duration - _dieDownDuration;
    Node().SetLocalScale({radius, radius, 1.f});
    ReturnToCache(duration);
}

void MolotovFire::OnFixedUpdate() {
    if (Clock::Now() >= _dieDownTime) {
        // Keeps the clip from restarting at each later step. Initialize sets a new time when the
        // fire is reused.
        _dieDownTime = engine::Infinity;
        _animation->Play("DieDown");
    }
    if (_hitCooldown.TryAction()) SkillHelper::DoAreaDamage(Node().Position(), _radius, _damage, 0.f, false, 0.f, 0.f);
}

void BurningGround::Initialize() {
    _fireDuration.Initialize(PlayerStatType::EffectDuration);
}

void BurningGround::Ignite(Vector3 point, bool isUniqueSkill) const {
    const float damage = Core::Instance().PlayerStatsManager().CalculatePlayerSkillDamage(_fireDamage, isUniqueSkill);
    TakeProjectile(_fire, point)->Initialize(Duration(), damage, _fireHitCooldown, _fireRadius);
}

}  // namespace core
