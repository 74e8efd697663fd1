/*
 * Deals the damage of skills and of enemy blasts. Each function settles the numbers of a blow,
 * finds its victims unless it is given one, strikes them and pushes them where there is a force.
 * The functions for skills add up what Strike returns, so their result is what the hits took and
 * not what was asked for.
 */
#include "battle/core.h"
#include "battle/core_constants.h"
#include "characters/hero/player_controller.h"
#include "skills/framework/blow.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/player_stats_manager.h"
#include "skills/framework/skill_helper.h"

namespace core {

namespace {

constexpr float StaggerSeconds = 0.4f;

}  // namespace

float SkillHelper::DoAreaDamage(Vector3 position, float radius, float damage, float pushForce, bool hasBleed,
                                float bleedDamage, float bleedDuration, bool ignoreDifficulty) {
    ScratchList victims;
    GetAllEnemiesInRange(victims.Characters, position, radius);
    float total = 0.f;
    for (const auto& victim : victims.Characters) {
        total += Strike(*victim, {damage, hasBleed, bleedDamage, bleedDuration}, ignoreDifficulty);
        if (pushForce > 0.f) PushAway(*victim, position, pushForce);
    }
    return total;
}

float SkillHelper::DoAreaDamageCalculated(Vector3 position, const AreaDamageConfig& areaDamageConfig,
                                          bool isUniqueSkill) {
    // The blow must be final here, since DoAreaDamage adds no stats of the hero. Both kinds of
    // area damage thus share one loop.
    const Blow blow = BlowOf(areaDamageConfig, isUniqueSkill);
    return DoAreaDamage(position, areaDamageConfig.AreaDamageRadius(), blow.Damage, areaDamageConfig.PushForce(),
                        blow.HasBleed, blow.BleedDamage, blow.BleedDuration);
}

float SkillHelper::DoLineDamage(CharacterList& damagedEnemies, Vector3 startPosition, Vector2 direction, float distance,
                                float width, float damage, bool isUniqueSkill, bool ignoreDifficulty) {
    GetAllEnemiesInDirection(damagedEnemies, engine::ToVector2(startPosition), direction, distance, width);
    // Worked out once, so all enemies on the line are struck with the same blow. The list stays
    // filled for the caller to use.
    const Blow blow{Core::Instance().PlayerStatsManager().CalculatePlayerSkillDamage(damage, isUniqueSkill)};
    float total = 0.f;
    for (const auto& enemy : damagedEnemies) total += Strike(*enemy, blow, ignoreDifficulty);
    return total;
}

float SkillHelper::DoIndividualDamage(CharacterControllerBase& target, Vector2 pushDir,
                                      const BulletDamageConfig& damageConfig, bool isUniqueSkill,
                                      float lifetimePercent) {
    Blow blow = BlowOf(damageConfig, isUniqueSkill);
    // The curve scales the direct damage alone and leaves the bleed as it was: 10 damage at a
    // curve value of 0.5 becomes 5.
    if (damageConfig.IsDamageByLifetimeActive())
        blow.Damage *= damageConfig.DamageByLifetime().Evaluate(lifetimePercent);
    const float pushForce = damageConfig.PushForce();
    const float dealt = Strike(target, blow);
    // Only the direction of pushDir counts, not its length: (3, 4) with a force of 10 pushes by
    // (6, 8).
    if (pushForce > 0.f) Push(target, engine::Normalized(pushDir) * pushForce);
    return dealt;
}

void SkillHelper::EnemyDoAreaDamage(Vector3 position, float radius, float damage, float pushForce) {
    ScratchList victims;
    GetCharactersInRange(victims.Characters, position, radius, Core::Instance().Constants().PlayerAndAlliesLayerMask);
    for (const auto& victim : victims.Characters) {
        Strike(*victim, {damage});
        // A blast without force neither pushes nor staggers. With force, the hero also loses input
        // for a moment, while allies are just pushed.
        if (pushForce <= 0.f) continue;
        if (const auto hero = victim.As<PlayerController>()) hero->BlockInput(StaggerSeconds);
        PushAway(*victim, position, pushForce);
    }
}

}  // namespace core
