/*
 * Breaks a hit into steps that a weapon can combine: `BlowOf` works out the numbers, `Strike`
 * lands them, and the push functions move the target. The hero's stats are read when `BlowOf`
 * runs, so a `Blow` kept for later does not follow a stat that changes meanwhile.
 */
#include "skills/framework/blow.h"

#include "battle/core.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/global_random.h"
#include "engine/physics/body.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/player_stats_manager.h"

namespace core {

namespace {

// Anyone who is not an enemy gets 1, which leaves the damage as it is.
float HealthFactorOf(const CharacterControllerBase& character) {
    const auto* enemy = dynamic_cast<const EnemyControllerBase*>(&character);
    if (!enemy) return 1.f;
    return Core::Instance().EnemyDifficultyManager().GetFactor(enemy->ID, 1.f, 1.f, EnemyStatType::HealthMax);
}

}  // namespace

Blow BlowOf(const BulletDamageConfig& config, bool isUniqueSkill) {
    const PlayerStatsManager& stats = Core::Instance().PlayerStatsManager();
    const float damage = stats.CalculatePlayerSkillDamage(config.BaseDamage(), isUniqueSkill);
    if (!config.HasBleed()) return {damage};
    // The effect duration stat scales the bleed's time: 2 seconds in the config at a stat of 1.5
    // last 3.
    return {damage, true, stats.CalculatePlayerSkillDamage(config.BleedBaseDamage(), isUniqueSkill),
            stats.EffectDuration().Value() * config.BleedBaseDuration()};
}

// `blow` is a copy, so one `Blow` can strike many targets without their factors piling up. At a
// health factor of 2, 50 damage becomes 100, while the bleed stays unscaled.
float Strike(CharacterControllerBase& target, Blow blow, bool ignoreDifficulty) {
    if (ignoreDifficulty) blow.Damage *= HealthFactorOf(target);
    return target.Hit(blow.Damage, nullptr, CharacterControllerBase::DamageType::Unknown, false, blow.HasBleed,
                      blow.BleedDamage, blow.BleedDuration);
}

void Push(CharacterControllerBase& target, Vector2 force) {
    // A force on a character that the hit has pooled would be felt in its next life.
    const auto body = target.Rigidbody();
    if (body && body->IsActiveAndEnabled()) body->AddForce(force);
}

void PushAway(CharacterControllerBase& target, Vector3 center, float force) {
    const Vector3 away = engine::Normalized(target.Node().Position() - center);
    // A target on the centre has no direction of its own, and a zero vector would leave it
    // unmoved.
    Push(target, (away == Vector3(0.f) ? engine::GlobalRandom::OnUnitCircle() : engine::ToVector2(away)) * force);
}

}  // namespace core
