/*
 * Lists the reasons that accompany a change of items or energy, and registers their names with the
 * engine.
 */
#pragma once

#include "engine/core/fields.h"

namespace helpers {

/// Why a count of items or of energy changed. Analytics reports it.
enum class ItemChangeReason : int {
    Default,
    Cheat,
    Initial,
    WinLevel,
    BuyExtraTurns,
    LoseLevel,
    BuyRecover,
    StartLevel,
    LevelTaskComplete,
    HeroLevelUp,
    HeroGradeUp,
    PurchaseHeroUnlock,
    BankItemBuy,
    BuyChangeSkills,
    // Set by hand: counting on from BuyChangeSkills, which is 13, would give 14. Later entries
    // follow from here, so DailyBonus is 18 and Gacha 19. Inserting a reason in the middle would
    // shift all those after it.
    BuyEnergy = 15,
    FreeBankOffer,
    AdBankOffer,
    DailyBonus,
    Gacha,
    QuestCompleteReward,
    BuyEnergyForAds,
    IdleProduced,
    IdleQuickEarningsPayment,
    IdleQuickEarningsReward,
    IdleLevelUp,
};
ENGINE_ENUM(ItemChangeReason, Default, Cheat, Initial, WinLevel, BuyExtraTurns, LoseLevel, BuyRecover, StartLevel,
            LevelTaskComplete, HeroLevelUp, HeroGradeUp, PurchaseHeroUnlock, BankItemBuy, BuyChangeSkills, BuyEnergy,
            FreeBankOffer, AdBankOffer, DailyBonus, Gacha, QuestCompleteReward, BuyEnergyForAds, IdleProduced,
            IdleQuickEarningsPayment, IdleQuickEarningsReward, IdleLevelUp)

}  // namespace helpers
