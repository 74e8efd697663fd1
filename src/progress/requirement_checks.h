/*
 * Gathers yes-or-no questions about the player's progress as static functions, so a caller needs
 * no object and nothing is kept between calls. Each one returns a PreconditionResult and takes its
 * arguments by value or const reference, so it leaves them as they were. Except for the language
 * check, no signature asks for the player's progress; callers pass just ids, counts, prices or
 * versions. The code that later changes the progress does not ask again:
 * PriceHelper::ApplyPayment, for one, takes a price without looking whether the player can pay it.
 */
#pragma once

#include "frame/configs/hero_id.h"
#include "frame/utils/version.h"
#include "progress/precondition_result.h"
#include "progress/price.h"
#include "ui/localization/language.h"

namespace pp {
// The forward declaration is enough here, because the class is named only as a reference
// parameter.
class IPlayerProgress;
}

namespace command_processor {

/// The questions that commands ask before they run, and screens before they offer something.
struct RequirementChecks final {
    /// An infinite item has no count, and so fails these.
    static PreconditionResult CheckEnoughItems(const engine::OrderedMap<configs::ItemId, int>& items);
    static PreconditionResult CheckEnoughItems(const IPrice& price);
    static PreconditionResult CheckEnoughItems(configs::ItemId itemId, int count);
    static PreconditionResult CheckEnoughItems(const std::vector<Price>& prices);
    static PreconditionResult CheckEnoughItemsAndInfinity(const engine::OrderedMap<configs::ItemId, int>& items);
    static PreconditionResult CheckEnoughEnergy(int count);
    static PreconditionResult CheckEnoughItemsToBuyBankItem(const std::string& id);
    static PreconditionResult CheckEnoughItemsToBuyEnergy();
    static PreconditionResult BankItemExists(const std::string& id);

    // HeroesState treats a hero without a record as locked.
    static PreconditionResult HeroIsUnlocked(configs::HeroId heroId);
    static PreconditionResult HeroNotSelected(configs::HeroId heroId);
    static PreconditionResult IsHeroUnlockableForPrice(configs::HeroId heroId);
    static PreconditionResult CheckHeroCurrentGradeIsComplete(configs::HeroId heroId);
    static PreconditionResult CheckHeroCurrentGradeNotComplete(configs::HeroId heroId);
    static PreconditionResult CheckHeroNotUpgradeMax(configs::HeroId heroId);

    static PreconditionResult LevelIsUnlocked(int levelId);
    static PreconditionResult LevelIsCurrent(int levelId);
    static PreconditionResult LevelUnlockAnimationNotShown(int levelId);
    // A task moves from NotComplete through CompleteNotClaimed to Claimed, so this question and
    // the next are not opposites: a claimed task fits neither name.
    static PreconditionResult LevelTaskIsCompleteNotClaimed(int levelId, int taskIndex);
    static PreconditionResult LevelTaskIsNotComplete(int levelId, int taskIndex);

    // Both parameters have the same type, so swapped arguments would still compile.
    static PreconditionResult NewVersionIsHigherThanCurrent(utils::Version oldVersion, utils::Version newVersion);
    static PreconditionResult NewLanguageNotEqualCurrent(const pp::IPlayerProgress& progress,
                                                         localization::Language language);
    // The view does not own its characters, so the caller's string must outlive the call.
    static PreconditionResult TutorIsNotComplete(std::string_view id);
    static PreconditionResult TutorIsComplete(std::string_view id);
    // FreeBankOfferState records the free claim and the video views separately, so this answer and
    // the next can differ on the same day.
    static PreconditionResult CheckFreeBankOfferIsAvailable();
    static PreconditionResult CheckAdsBankOfferIsAvailable();
    static PreconditionResult CheckEnergyAdsViewIsAvailable();
    static PreconditionResult DailyBonusWasNotClaimedToday();

    static PreconditionResult CheckIdleWelcomeNotSeen();
    static PreconditionResult CheckIdleWelcomeSeen();
    static PreconditionResult CheckIdleMinLevel();
    static PreconditionResult IdleNotStarted();
    static PreconditionResult MinIdlePeriodPassed();
    static PreconditionResult IdleHeroNotAssigned(configs::HeroId heroId);
    static PreconditionResult IsIdleHeroAssigned(configs::HeroId heroId);
    static PreconditionResult IdleHeroNotLast();
    static PreconditionResult HasEmptyIdleHeroSlots();
    static PreconditionResult CheckIdleNotUpgradedMax();
};

}  // namespace command_processor
