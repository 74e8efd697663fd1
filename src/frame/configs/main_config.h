/*
 * Gives the game one read-only set of tuning values. The class stores and returns them without
 * applying them: the energy maximum and the daily limits take effect only where calling code
 * compares against them. Numbers start at zero, so a value that is never filled in reads as a zero
 * price, limit or multiplier.
 */
#pragma once

#include "frame/configs/config_base.h"
#include "progress/price.h"

namespace configs {

/// The energy economy, the bank's bonus offer and how income grows from level to level.
class MainConfig final : public ConfigBase {
public:
    int StartLevelEnergyPrice() const { return _startLevelEnergyPrice; }
    int EnergyMax() const { return _energyMax; }
    int SecondsForRefillOneLife() const { return _secondsToRefill; }
    const command_processor::Price& BuyEnergyPrice() const { return _buyEnergyPrice; }
    int BuyEnergyCount() const { return _buyEnergyCount; }
    int BuyEnergyCountForAds() const { return _buyEnergyCountForAds; }
    // Separate from AdViewsForBankOfferPerDay, so a change to one daily limit leaves the other
    // alone.
    int EnergyForAdsViewDayLimit() const { return _energyForAdsViewDayLimit; }
    const configs::Rewards& BonusBankOfferRewards() const { return _bonusBankOfferRewards; }
    int AdViewsForBankOfferPerDay() const { return _adViewsForBankOfferPerDay; }
    /// Raised to the power of the level's id + 1, like the next one.
    float CoreCoinsMultPerLevel() const { return _coreCoinsMultPerLevel; }
    float CoreIdleResourcesMultPerLevel() const { return _coreIdleResourcesMultPerLevel; }
    const configs::Icon& EmptyHeroCardIcon() const { return _emptyHeroCardIcon; }

private:
    int _startLevelEnergyPrice = 0;
    int _energyMax = 0;
    int _secondsToRefill = 0;
    command_processor::Price _buyEnergyPrice;
    int _buyEnergyCount = 0;
    int _buyEnergyCountForAds = 0;
    int _energyForAdsViewDayLimit = 0;
    configs::Rewards _bonusBankOfferRewards;
    int _adViewsForBankOfferPerDay = 0;
    // The base of a power, not a finished factor: with 1.1, level id 0 gives 1.1 and id 1 gives
    // 1.21. A base of 1 keeps income flat.
    float _coreCoinsMultPerLevel = 0.f;
    float _coreIdleResourcesMultPerLevel = 0.f;
    configs::Icon _emptyHeroCardIcon;
    ENGINE_FIELDS(MainConfig, ConfigBase, _startLevelEnergyPrice, _energyMax, _secondsToRefill, _buyEnergyPrice,
                  _buyEnergyCount, _buyEnergyCountForAds, _energyForAdsViewDayLimit, _bonusBankOfferRewards,
                  _adViewsForBankOfferPerDay, _coreCoinsMultPerLevel, _coreIdleResourcesMultPerLevel,
                  _emptyHeroCardIcon)
};

}  // namespace configs
