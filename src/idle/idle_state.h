#pragma once

#include <cstdint>

#include "frame/configs/config_base.h"
#include "frame/configs/hero_id.h"
#include "frame/configs/idle_stats.h"
#include "frame/configs/item_id.h"

namespace configs {
class VehicleConfig;
}

namespace pp {

/// The idle mode's saved state and its rules of production. The heroes on the vehicle produce items in real time, from
/// the start of a period until its longest duration has passed; taking the storage starts the next period.
class IdleState final {
public:
    using Storage = OrderedMap<configs::ItemId, float>;

    bool IsWelcomeSeen() const { return _isWelcomeSeen; }
    int CurrentLevel() const { return _currentLevel; }
    const configs::IdleStats& IdleStats() const { return _idleStats; }
    const std::vector<configs::HeroId>& AssignedHeroes() const { return _assignedHeroes; }
    /// 0 until the first hero is assigned.
    std::int64_t IdlePeriodStartTime() const { return _idlePeriodStartTime; }
    const Storage& StorageItems() const { return _storageItems; }
    std::int64_t LastProducedItemsStoredTime() const { return _lastProducedItemsStoredTime; }
    std::int64_t AddedProductionTime() const { return _addedProductionTime; }

    float GetIdleItemProdSpeedPerSec(configs::ItemId item) const;
    /// Negative when the clock has been set back.
    std::int64_t GetCurrentPeriodDuration() const { return ProductionClock() - _idlePeriodStartTime; }
    bool IsPeriodEnded() const;
    /// The whole units in the storage, with the abstract cards dealt among the heroes.
    configs::Rewards GetStoredRewards() const;

    const configs::VehicleConfig& GetCurrentVehicleConfig() const;
    bool IsHeroAssigned(configs::HeroId heroId) const { return std::ranges::count(_assignedHeroes, heroId) > 0; }
    bool HasEmptySlot() const;
    /// Whether there is both a seat and a hero for it.
    bool CanAssignHeroes() const;
    /// With levels counted from 1.
    int GetAssignedHeroesLevelsSum() const;
    int GetHeroesPower() const;

    void SetIsWelcomeSeen(bool seen) { _isWelcomeSeen = seen; }
    void SetCurrentLevel(int level) { _currentLevel = level; }
    void SetIdleStats(const configs::IdleStats& stats) { _idleStats = stats; }
    void SetAssignedHeroes(std::vector<configs::HeroId> heroes) { _assignedHeroes = std::move(heroes); }
    void SetIdlePeriodStartTime(std::int64_t time) { _idlePeriodStartTime = time; }
    void SetStorageItems(Storage items) { _storageItems = std::move(items); }
    void SetLastProducedItemsStoredTime(std::int64_t time) { _lastProducedItemsStoredTime = time; }
    void SetAddedProductionTime(std::int64_t seconds) { _addedProductionTime = seconds; }

    void AssignHero(configs::HeroId heroId) { _assignedHeroes.push_back(heroId); }
    void UnassignHero(configs::HeroId heroId) { std::erase(_assignedHeroes, heroId); }
    void StartIdlePeriod();
    /// Adds what has been produced since the last call, at the present speeds.
    void StoreProducedIdleItems();
    /// Brings a stored level, vehicle and crew back within what the configs and the player have.
    void FitToConfig();

private:
    std::int64_t ProductionClock() const;
    float GetCoinsProdSpeedPerSec() const;
    float GetIdleResourcesProdSpeedPerSec() const;
    float GetHeroCardsProdSpeedPerSec() const;
    float GetPlaceholderProdSpeedPerSec(configs::ItemId item) const;
    float SpeedOfDailyRates(float rate, float baseRate, float factor, float heroFactor) const;

    bool _isWelcomeSeen = false;
    int _currentLevel = 0;
    configs::IdleStats _idleStats;
    std::vector<configs::HeroId> _assignedHeroes;
    std::int64_t _idlePeriodStartTime = 0;
    Storage _storageItems;
    std::int64_t _lastProducedItemsStoredTime = 0;
    std::int64_t _addedProductionTime = 0;
    ENGINE_RECORD(IdleState, _isWelcomeSeen, _currentLevel, _idleStats, _assignedHeroes, _idlePeriodStartTime,
                  _storageItems, _lastProducedItemsStoredTime, _addedProductionTime)
};

using IIdleState = const IdleState;

}  // namespace pp
