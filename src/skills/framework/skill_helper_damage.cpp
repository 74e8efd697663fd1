#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/hero/player_controller.h"
#include "engine/core/global_random.h"
#include "engine/physics/body.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/player_stats_manager.h"
#include "skills/framework/skill_helper.h"

namespace core {

namespace {

constexpr float StaggerSeconds = 0.4f;

/// Borrows a list that has been used before. A death can set off another blast while the first still walks its
/// victims, so one shared list would not do.
class ScratchList final {
public:
    ScratchList() {
        if (Spares().empty()) return;
        Characters = std::move(Spares().back());
        Spares().pop_back();
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList() { Spares().push_back(std::move(Characters)); }

    CharacterList Characters;

private:
    static std::vector<CharacterList>& Spares() {
        static std::vector<CharacterList> spares;
        return spares;
    }
};

struct Blow {
    float Damage = 0.f;
    bool HasBleed = false;
    float BleedDamage = 0.f;
    float BleedDuration = 0.f;
};

Blow BlowOf(const BulletDamageConfig& config, bool isUniqueSkill) {
    const PlayerStatsManager& stats = Core::Instance().PlayerStatsManager();
    const float damage = stats.CalculatePlayerSkillDamage(config.BaseDamage(), isUniqueSkill);
    if (!config.HasBleed()) return {damage};
    return {damage, true, stats.CalculatePlayerSkillDamage(config.BleedBaseDamage(), isUniqueSkill),
            stats.EffectDuration().Value() * config.BleedBaseDuration()};
}

float HealthFactorOf(const CharacterControllerBase& character) {
    const auto* enemy = dynamic_cast<const EnemyControllerBase*>(&character);
    if (!enemy) return 1.f;
    return Core::Instance().EnemyDifficultyManager().GetFactor(enemy->ID, 1.f, 1.f, EnemyStatType::HealthMax);
}

float Strike(CharacterControllerBase& target, Blow blow, bool ignoreDifficulty = false) {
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
    Push(target, (away == Vector3(0.f) ? engine::GlobalRandom::OnUnitCircle() : engine::ToVector2(away)) * force);
}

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
    const Blow blow = BlowOf(areaDamageConfig, isUniqueSkill);
    return DoAreaDamage(position, areaDamageConfig.AreaDamageRadius(), blow.Damage, areaDamageConfig.PushForce(),
                        blow.HasBleed, blow.BleedDamage, blow.BleedDuration);
}

float SkillHelper::DoLineDamage(CharacterList& damagedEnemies, Vector3 startPosition, Vector2 direction, float distance,
                                float width, float damage, bool isUniqueSkill, bool ignoreDifficulty) {
    GetAllEnemiesInDirection(damagedEnemies, engine::ToVector2(startPosition), direction, distance, width);
    const Blow blow{Core::Instance().PlayerStatsManager().CalculatePlayerSkillDamage(damage, isUniqueSkill)};
    float total = 0.f;
    for (const auto& enemy : damagedEnemies) total += Strike(*enemy, blow, ignoreDifficulty);
    return total;
}

float SkillHelper::DoIndividualDamage(CharacterControllerBase& target, Vector2 pushDir,
                                      const BulletDamageConfig& damageConfig, bool isUniqueSkill,
                                      float lifetimePercent) {
    Blow blow = BlowOf(damageConfig, isUniqueSkill);
    if (damageConfig.IsDamageByLifetimeActive())
        blow.Damage *= damageConfig.DamageByLifetime().Evaluate(lifetimePercent);
    const float pushForce = damageConfig.PushForce();
    const float dealt = Strike(target, blow);
    if (pushForce > 0.f) Push(target, engine::Normalized(pushDir) * pushForce);
    return dealt;
}

void SkillHelper::EnemyDoAreaDamage(Vector3 position, float radius, float damage, float pushForce) {
    ScratchList victims;
    GetCharactersInRange(victims.Characters, position, radius, Core::Instance().Constants().PlayerAndAlliesLayerMask);
    for (const auto& victim : victims.Characters) {
        Strike(*victim, {damage});
        if (pushForce <= 0.f) continue;
        if (const auto hero = victim.As<PlayerController>()) hero->BlockInput(StaggerSeconds);
        PushAway(*victim, position, pushForce);
    }
}

}  // namespace core
