/*
 * Works out enemy stats as a base value times a level factor times a scenario factor. The level
 * factors are read once at construction, while the scenario's are looked up at each calculation
 * and may change during play.
 */
#include "battle/managers/enemy_difficulty_manager.h"

#include "engine/core/math.h"

namespace core {

namespace {

float FactorOf(const EnemyDifficultyManager::Factors* factors, EnemyStatType type) {
    // Takes a pointer because an enemy may have no scenario factors at all; a missing map and a
    // missing stat both give 1.
    const float* factor = factors ? factors->TryGet(type) : nullptr;
    return factor ? *factor : 1.f;
}

}  // namespace

EnemyDifficultyManager::EnemyDifficultyManager(const Factors& levelDifficulty)
    : _healthMaxFactorConst(FactorOf(&levelDifficulty, EnemyStatType::HealthMax)),
      _attackFactorConst(FactorOf(&levelDifficulty, EnemyStatType::Attack)),
      _defenceFactorConst(FactorOf(&levelDifficulty, EnemyStatType::Defence)) {}

float EnemyDifficultyManager::GetFactor(const std::string& enemyId, float baseValue, float constFactor,
                                        EnemyStatType type) const {
    return baseValue * constFactor * FactorOf(_dynamicFactors.TryGet(enemyId), type);
}

int EnemyDifficultyManager::CalculateMaxHealth(const std::string& enemyId, float baseVal) const {
    // The cut comes after both factors are applied: 50 * 1.5 * 1.25 is 93.75 and gives 93.
    return engine::TruncateToInt(GetFactor(enemyId, baseVal, _healthMaxFactorConst, EnemyStatType::HealthMax));
}

int EnemyDifficultyManager::CalculateAttack(const std::string& enemyId, float baseVal) const {
    return engine::TruncateToInt(GetFactor(enemyId, baseVal, _attackFactorConst, EnemyStatType::Attack));
}

int EnemyDifficultyManager::CalculateDefence(const std::string& enemyId, float baseVal) const {
    return engine::TruncateToInt(GetFactor(enemyId, baseVal, _defenceFactorConst, EnemyStatType::Defence));
}

void EnemyDifficultyManager::EnemyDifficultyChanged(const FactorsByEnemy& factors, bool additive) {
    // Without `additive` an empty `factors` leaves the level's own factors alone in force.
    if (!additive) _dynamicFactors.clear();
    for (const auto& [enemyId, stats] : factors) {
        // If health stands at 2, an additive change of attack to 3 keeps that 2, while one of
        // health to 1.5 replaces it.
        for (const auto& [stat, factor] : stats) _dynamicFactors[enemyId][stat] = factor;
    }
}

}  // namespace core
