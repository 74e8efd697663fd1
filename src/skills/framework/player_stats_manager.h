#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "frame/configs/hero_stats.h"
#include "skills/framework/player_stat.h"

namespace core {

/// The hero's stats during one level, and the formula of all skill damage.
class PlayerStatsManager final : public engine::Object {
public:
    explicit PlayerStatsManager(const configs::HeroStats& heroStats) : _heroStatsBase(heroStats) {}

    /// Creates the stats. The level's constants must be loaded.
    void Initialize();
    /// Null before `Initialize` and for an unknown type.
    PlayerStatFloat* GetStat(PlayerStatType statType) const;
    float CalculatePlayerSkillDamage(float skillBaseDamage, bool isUniqueSkill) const;

    PlayerStatFloat& HealthMax() const { return At(PlayerStatType::HealthMax); }
    PlayerStatFloat& Attack() const { return At(PlayerStatType::Attack); }
    PlayerStatFloat& Defence() const { return At(PlayerStatType::Defence); }
    PlayerStatFloat& Speed() const { return At(PlayerStatType::Speed); }
    PlayerStatFloat& AttackCooldown() const { return At(PlayerStatType::AttackCooldown); }
    PlayerStatFloat& BulletSpeed() const { return At(PlayerStatType::BulletSpeed); }
    PlayerStatFloat& CollectedXp() const { return At(PlayerStatType::CollectedXp); }
    PlayerStatFloat& ShootRange() const { return At(PlayerStatType::ShootRange); }
    PlayerStatFloat& EffectDuration() const { return At(PlayerStatType::EffectDuration); }
    PlayerStatFloat& CollectedCoins() const { return At(PlayerStatType::CollectedCoins); }
    PlayerStatFloat& CollectedHeal() const { return At(PlayerStatType::CollectedHeal); }
    PlayerStatFloat& UniqueSkillAttack() const { return At(PlayerStatType::UniqueSkillAttack); }
    /// Throws where `GetStat` gives null.
    PlayerStatFloat& At(PlayerStatType type) const { return *_allStats.at(static_cast<std::size_t>(type)); }

private:
    configs::HeroStats _heroStatsBase;
    std::vector<std::unique_ptr<PlayerStatFloat>> _allStats;  // in the order of their types
};

}  // namespace core
