/*
 * Holds one stat per `PlayerStatType` and derives skill damage from them. `Initialize` must run
 * before the stats are read, and it needs a running level, because the speed stat reads the
 * level's constants.
 */
#include "skills/framework/player_stats_manager.h"

namespace core {

namespace {

std::unique_ptr<PlayerStatFloat> CreateStat(PlayerStatType type, const configs::HeroStats& hero) {
    const auto plain = [type](int base) { return std::make_unique<PlayerStatFloat>(type, static_cast<float>(base)); };
    switch (type) {
        case PlayerStatType::HealthMax:
            return plain(hero.HealthMax());
        case PlayerStatType::Attack:
            return plain(hero.Attack());
        case PlayerStatType::Defence:
            return plain(hero.Defence());
        case PlayerStatType::Speed:
            return std::make_unique<PlayerStatSpeed>(type, hero.Speed());
        default:
            // With a base of 1 the stat's value is the multiplier itself, ready to scale other
            // numbers.
            return plain(1);
    }
}

}  // namespace

// Running it again drops all multipliers along with the old stats, so pointers from `GetStat` must
// not be kept across it.
void PlayerStatsManager::Initialize() {
    _allStats.clear();
    for (const auto& type : engine::EnumEntries<PlayerStatType>()) {
        _allStats.push_back(CreateStat(type.Value, _heroStatsBase));
    }
}

// The type's number is the index, so the stats have to be stored in the order of the enum's
// values. Before `Initialize`, or for a type out of range, the result is null.
PlayerStatFloat* PlayerStatsManager::GetStat(PlayerStatType statType) const {
    const auto index = static_cast<std::size_t>(statType);
    return index < _allStats.size() ? _allStats[index].get() : nullptr;
}

float PlayerStatsManager::CalculatePlayerSkillDamage(float skillBaseDamage, bool isUniqueSkill) const {
    const float damage = Attack().Value() * skillBaseDamage;
    return isUniqueSkill ? damage * UniqueSkillAttack().Value() : damage;
}

}  // namespace core
