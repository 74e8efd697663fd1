#pragma once

#include <string>

#include "battle/managers/enemy_stat_type.h"
#include "engine/core/ordered_map.h"

namespace core {

/// Scales the enemies' stats by the level's own factors and by those that the scenario sets for single kinds. A change
/// reaches only the enemies that are set up after it.
class EnemyDifficultyManager final {
public:
    /// A stat that is not named has the factor 1.
    using Factors = engine::OrderedMap<EnemyStatType, float>;
    using FactorsByEnemy = engine::OrderedMap<std::string, Factors>;

    explicit EnemyDifficultyManager(const Factors& levelDifficulty);

    /// `baseValue` times `constFactor` times the scenario's factor for that kind and stat.
    float GetFactor(const std::string& enemyId, float baseValue, float constFactor, EnemyStatType type) const;
    /// These three cut the fraction off.
    int CalculateMaxHealth(const std::string& enemyId, float baseVal) const;
    int CalculateAttack(const std::string& enemyId, float baseVal) const;
    int CalculateDefence(const std::string& enemyId, float baseVal) const;

    /// With `additive` the factors that are not named stay. Factors replace each other; they never multiply.
    void EnemyDifficultyChanged(const FactorsByEnemy& factors, bool additive);

private:
    float _healthMaxFactorConst;
    float _attackFactorConst;
    float _defenceFactorConst;
    FactorsByEnemy _dynamicFactors;
};

}  // namespace core
