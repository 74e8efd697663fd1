/*
 * Gathers the tuning of the idle mode in one config: the levels with their prices and gains, the
 * production rules for each item, the scene data and the rates. IdleConfig owns all of it,
 * returning tables by const reference and plain numbers by value. Nearly everything is handed out
 * as stored; the one derived answer is whether a level is special.
 */
#pragma once

#include "frame/configs/idle_scene_configs.h"
#include "frame/configs/idle_stats.h"
#include "progress/price.h"

namespace configs {

// Pairs the price of a level with the stats it adds.
class IdleLevelConfig final {
public:
    /// The price of reaching this level.
    const command_processor::CompoundPrice& UpgradePrice() const { return _upgradePrice; }
    const IdleStats& AddedIdleStats() const { return _addedIdleStats; }
    /// Whether the level brings a new vehicle.
    bool IsSpecial() const { return _addedIdleStats.VehicleIndex > 0; }

private:
    command_processor::CompoundPrice _upgradePrice;
    // IsSpecial reads VehicleIndex from here: 0 or less makes an ordinary level, 1 or more a
    // special one.
    IdleStats _addedIdleStats;
    ENGINE_RECORD(IdleLevelConfig, _upgradePrice, _addedIdleStats)
};

// Says how the production of one item is scaled: a fixed multiplier and two independent flags for
// the hero level and the idle level, so both, one or neither may apply.
class IdleItemProductionConfig final {
public:
    float Multiplier() const { return _multiplier; }
    bool IsMultipliedByHeroLevel() const { return _isMultipliedByHeroLevel; }
    bool IsMultipliedByIdleLevel() const { return _isMultipliedByIdleLevel; }

private:
    // Starts at 0, not 1, so as a factor it gives nothing until the data sets it.
    float _multiplier = 0.f;
    bool _isMultipliedByHeroLevel = false;
    bool _isMultipliedByIdleLevel = false;
    ENGINE_RECORD(IdleItemProductionConfig, _multiplier, _isMultipliedByHeroLevel, _isMultipliedByIdleLevel)
};

/// The idle mode's data. Durations are in seconds and rates per day.
class IdleConfig final : public ConfigBase {
public:
    int RequiredSagaLevel() const { return _requiredSagaLevel; }
    const std::vector<IdleLevelConfig>& Levels() const { return _levels; }
    // Neither limit is checked against the other here.
    float MinIdlePeriodDuration() const { return _minIdlePeriodDuration; }
    float MaxIdlePeriodDuration() const { return _maxIdlePeriodDuration; }
    const std::vector<IdleLocationConfig>& Locations() const { return _locations; }
    // An item without an entry has no rule, so look it up with a test for absence.
    const OrderedMap<ItemId, IdleItemProductionConfig>& IdleItemProductionConfigs() const {
        return _idleItemProductionConfigs;
    }
    // Nothing here normalises the weights, so their sum need not be 1.
    const OrderedMap<ItemId, float>& HeroCardRandomWeights() const { return _heroCardRandomWeights; }
    const std::vector<IdleHeroViewConfig>& HeroViews() const { return _heroViews; }
    const std::vector<VehicleConfig>& Vehicles() const { return _vehicles; }
    const IdleStats& StartIdleStats() const { return _startIdleStats; }
    // A 64-bit whole number, while the period limits are floats. Comparing the two converts this
    // one to float, which holds every whole second only up to 16777216, about 194 days.
    std::int64_t InstantIdleProductionDuration() const { return _instantIdleProductionDuration; }
    int InstantIdleProductionEnergyPrice() const { return _instantIdleProductionEnergyPrice; }
    int HeroesPowerDisplayMult() const { return _heroesPowerDisplayMult; }
    // Coins, idle resources and hero cards each have the same three numbers: a base rate, a bus
    // factor and a hero factor. As rates are per day, 86400 means one per second.
    float CoinsBusBaseRate() const { return _coinsBusBaseRate; }
    float CoinsBusFactor() const { return _coinsBusFactor; }
    float CoinsHeroFactor() const { return _coinsHeroFactor; }
    float IdleResourcesBusBaseRate() const { return _idleResourcesBusBaseRate; }
    float IdleResourcesBusFactor() const { return _idleResourcesBusFactor; }
    float IdleResourcesHeroFactor() const { return _idleResourcesHeroFactor; }
    float HeroCardsBusBaseRate() const { return _heroCardsBusBaseRate; }
    float HeroCardsBusFactor() const { return _heroCardsBusFactor; }
    float HeroCardsHeroFactor() const { return _heroCardsHeroFactor; }

private:
    // Every plain number here starts at zero, so a value left out of the data reads as 0 without
    // an error.
    int _requiredSagaLevel = 0;
    std::vector<IdleLevelConfig> _levels;
    float _minIdlePeriodDuration = 0.f;
    float _maxIdlePeriodDuration = 0.f;
    std::vector<IdleLocationConfig> _locations;
    OrderedMap<ItemId, IdleItemProductionConfig> _idleItemProductionConfigs;
    OrderedMap<ItemId, float> _heroCardRandomWeights;
    std::vector<IdleHeroViewConfig> _heroViews;
    std::vector<VehicleConfig> _vehicles;
    IdleStats _startIdleStats;
    std::int64_t _instantIdleProductionDuration = 0;
    int _instantIdleProductionEnergyPrice = 0;
    int _heroesPowerDisplayMult = 0;
    float _coinsBusBaseRate = 0.f;
    float _coinsBusFactor = 0.f;
    float _coinsHeroFactor = 0.f;
    float _idleResourcesBusBaseRate = 0.f;
    float _idleResourcesBusFactor = 0.f;
    float _idleResourcesHeroFactor = 0.f;
    float _heroCardsBusBaseRate = 0.f;
    float _heroCardsBusFactor = 0.f;
    float _heroCardsHeroFactor = 0.f;
    // The base class is named first, then each stored field; a new field belongs in this list too.
    ENGINE_FIELDS(IdleConfig, ConfigBase, _requiredSagaLevel, _levels, _minIdlePeriodDuration, _maxIdlePeriodDuration,
                  _locations, _idleItemProductionConfigs, _heroCardRandomWeights, _heroViews, _vehicles,
                  _startIdleStats, _instantIdleProductionDuration, _instantIdleProductionEnergyPrice,
                  _heroesPowerDisplayMult, _coinsBusBaseRate, _coinsBusFactor, _coinsHeroFactor,
                  _idleResourcesBusBaseRate, _idleResourcesBusFactor, _idleResourcesHeroFactor, _heroCardsBusBaseRate,
                  _heroCardsBusFactor, _heroCardsHeroFactor)
};

}  // namespace configs
