/*
 * Answers whether a step is allowed at the moment, with Ok or the reason against it. Most checks
 * read one fact from the session's progress or configs and let OkIf pair it with the failure to
 * report. The item checks lead to one comparison by item id: a single item becomes a price, a list
 * of prices becomes one total, and a price becomes a map. The hero upgrade checks share
 * IsGradeComplete, so they agree on when a grade is finished.
 */
#include "progress/requirement_checks.h"

#include "frame/configs/bank_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/idle_config.h"
#include "frame/configs/main_config.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"
#include "progress/heroes_helper.h"
#include "progress/level_helper.h"
#include "progress/player_progress.h"

namespace command_processor {

using helpers::HeroesHelper;
using helpers::LevelHelper;

namespace {

const pp::IPlayerProgress& Progress() {
    return GameSession::PlayerProgress();
}

// A grade is complete when the hero has a state and no next level is left. A hero without a state
// counts as not complete, and the next level is then not looked up.
bool IsGradeComplete(configs::HeroId heroId) {
    return Progress().HeroesState().GetHeroState(heroId) && !HeroesHelper::GetNextLevel(heroId);
}

}  // namespace

PreconditionResult RequirementChecks::CheckEnoughItems(const engine::OrderedMap<configs::ItemId, int>& items) {
    const auto isHeld = [](const auto& item) {
        // Holding exactly the needed count is enough. An empty map passes, since there is no item
        // that could fall short.
        return Progress().ItemsState().GetItemCount(item.first) >= item.second;
    };
    return OkIf(std::ranges::all_of(items, isHeld), PreconditionResult::NotEnoughItems);
}

PreconditionResult RequirementChecks::CheckEnoughItems(const IPrice& price) {
    return CheckEnoughItems(price.ToDictionary());
}

PreconditionResult RequirementChecks::CheckEnoughItems(configs::ItemId itemId, int count) {
    return CheckEnoughItems(Price(itemId, count));
}

PreconditionResult RequirementChecks::CheckEnoughItems(const std::vector<Price>& prices) {
    CompoundPrice total;
    // The prices go into one total because they are to be paid together. Checked one by one, 10
    // held items would cover two prices of 6 each, though both need 12.
    for (const Price& price : prices) total.AddPriceItem(price);
    return CheckEnoughItems(total);
}

PreconditionResult RequirementChecks::CheckEnoughItemsAndInfinity(
    const engine::OrderedMap<configs::ItemId, int>& items) {
    pp::IItemsState& held = Progress().ItemsState();
    const auto isCovered = [&](const auto& item) {
        // An infinite item passes whatever its count is, so a need of 5 is met even with 0 held.
        // CheckEnoughItems has no such exception and looks at the count alone.
        return held.IsInfinite(item.first) || held.GetItemCount(item.first) >= item.second;
    };
    return OkIf(std::ranges::all_of(items, isCovered), PreconditionResult::NotEnoughItems);
}

PreconditionResult RequirementChecks::CheckEnoughEnergy(int count) {
    // Too little energy gives the same result as too few items, so the result alone does not tell
    // the two apart.
    return OkIf(Progress().EnergyState().GetCurrentLives() >= count, PreconditionResult::NotEnoughItems);
}

PreconditionResult RequirementChecks::CheckEnoughItemsToBuyBankItem(const std::string& id) {
    const configs::BankItemConfig* item = GameSession::Configs().BankConfig().GetBankItem(id);
    // An unknown id is reported as such before a price is read, which keeps the null item from
    // being dereferenced.
    return item ? CheckEnoughItems(item->Price()) : PreconditionResult::BankItemNotExist;
}

PreconditionResult RequirementChecks::CheckEnoughItemsToBuyEnergy() {
    return CheckEnoughItems(GameSession::Configs().Main().BuyEnergyPrice());
}

PreconditionResult RequirementChecks::BankItemExists(const std::string& id) {
    return OkIf(GameSession::Configs().BankConfig().GetBankItem(id) != nullptr, PreconditionResult::BankItemNotExist);
}

PreconditionResult RequirementChecks::HeroIsUnlocked(configs::HeroId heroId) {
    return OkIf(Progress().HeroesState().IsHeroUnlocked(heroId), PreconditionResult::HeroNotUnlocked);
}

PreconditionResult RequirementChecks::HeroNotSelected(configs::HeroId heroId) {
    return OkIf(Progress().HeroesState().CurrentHeroId() != heroId, PreconditionResult::HeroIsSelected);
}

PreconditionResult RequirementChecks::IsHeroUnlockableForPrice(configs::HeroId heroId) {
    // Asked first, so a hero who is already unlocked gets that reason, whether or not a price
    // could unlock them.
    if (Progress().HeroesState().IsHeroUnlocked(heroId)) return PreconditionResult::HeroIsUnlocked;
    return OkIf(HeroesHelper::GetHeroConfig(heroId).IsUnlockableForPrice(),
                PreconditionResult::HeroNotUnlockableForPrice);
}

PreconditionResult RequirementChecks::CheckHeroCurrentGradeIsComplete(configs::HeroId heroId) {
    return OkIf(IsGradeComplete(heroId), PreconditionResult::HeroCurrentGradeNotComplete);
}

PreconditionResult RequirementChecks::CheckHeroCurrentGradeNotComplete(configs::HeroId heroId) {
    // The exact opposite of the check above, so for one hero in one state just one of the two
    // passes. A hero without a state passes here.
    return OkIf(!IsGradeComplete(heroId), PreconditionResult::HeroCurrentGradeIsComplete);
}

PreconditionResult RequirementChecks::CheckHeroNotUpgradeMax(configs::HeroId heroId) {
    // Fails only when the grade is complete and no further grade follows. A hero with levels left
    // in the grade passes at once, and one at the end of a grade passes if there is a next grade
    // to move to.
    return OkIf(!IsGradeComplete(heroId) || HeroesHelper::GetNextGrade(heroId), PreconditionResult::HeroIsUpgradeMax);
}

PreconditionResult RequirementChecks::LevelIsUnlocked(int levelId) {
    // Every status but Locked passes, the current level included. LevelIsCurrent is the narrower
    // check.
    return OkIf(LevelHelper::GetLevelStatus(levelId) != pp::LevelStatus::Locked, PreconditionResult::LevelIsLocked);
}

PreconditionResult RequirementChecks::LevelIsCurrent(int levelId) {
    return OkIf(LevelHelper::GetLevelStatus(levelId) == pp::LevelStatus::Current,
                PreconditionResult::LevelIsNotCurrent);
}

PreconditionResult RequirementChecks::LevelUnlockAnimationNotShown(int levelId) {
    pp::ILevelState* level = Progress().LevelsState().GetLevelState(levelId);
    // A level without a state is turned away here, before the state is read, and is reported as
    // not current.
    if (!level) return PreconditionResult::LevelIsNotCurrent;
    return OkIf(!level->IsUnlockAnimationShown(), PreconditionResult::LevelUnlockAnimationAlreadyShown);
}

PreconditionResult RequirementChecks::LevelTaskIsCompleteNotClaimed(int levelId, int taskIndex) {
    // The switch has no default, so a status outside the three cases falls through to the last
    // return and is reported as invalid.
    switch (LevelHelper::GetLevelTaskStatus(levelId, taskIndex)) {
        case pp::LevelTaskStatus::NotComplete:
            return PreconditionResult::LevelTaskIsUnavailable;
        case pp::LevelTaskStatus::CompleteNotClaimed:
            return PreconditionResult::Ok;
        case pp::LevelTaskStatus::Claimed:
            return PreconditionResult::LEvelTaskRewardAlreadyClaimed;
    }
    return PreconditionResult::LevelTaskStatusInvalid;
}

PreconditionResult RequirementChecks::LevelTaskIsNotComplete(int levelId, int taskIndex) {
    // A task whose reward is already claimed fails here too, with the same reason as one that is
    // complete and unclaimed.
    return OkIf(LevelHelper::GetLevelTaskStatus(levelId, taskIndex) == pp::LevelTaskStatus::NotComplete,
                PreconditionResult::LevelTaskAlreadyComplete);
}

PreconditionResult RequirementChecks::NewVersionIsHigherThanCurrent(utils::Version oldVersion,
                                                                    utils::Version newVersion) {
    // The comparison is strict: an equal version is refused as well, with the same reason as an
    // older one.
    return OkIf(oldVersion < newVersion, PreconditionResult::OldVersionIsHigherNewVersion);
}

PreconditionResult RequirementChecks::NewLanguageNotEqualCurrent(const pp::IPlayerProgress& progress,
                                                                 localization::Language language) {
    // Reads the progress it is given and not the session's, unlike the other checks that need
    // progress.
    return OkIf(progress.Language() != language, PreconditionResult::LanguageIsSame);
}

PreconditionResult RequirementChecks::TutorIsNotComplete(std::string_view id) {
    return OkIf(!Progress().TutorState().IsTutorComplete(id), PreconditionResult::TutorAlreadyComplete);
}

PreconditionResult RequirementChecks::TutorIsComplete(std::string_view id) {
    return OkIf(Progress().TutorState().IsTutorComplete(id), PreconditionResult::TutorNotComplete);
}

PreconditionResult RequirementChecks::CheckFreeBankOfferIsAvailable() {
    return OkIf(Progress().FreeBankOfferState().IsFreeAvailable(), PreconditionResult::FreeBankOfferIsNotAvailable);
}

PreconditionResult RequirementChecks::CheckAdsBankOfferIsAvailable() {
    return OkIf(Progress().FreeBankOfferState().IsAdsAvailable(), PreconditionResult::AdsBankOfferNotAvailable);
}

PreconditionResult RequirementChecks::CheckEnergyAdsViewIsAvailable() {
    return OkIf(Progress().EnergyState().IsAdViewsAvailable(), PreconditionResult::AdsForEnergyNotAvailable);
}

PreconditionResult RequirementChecks::DailyBonusWasNotClaimedToday() {
    // Compares whole day numbers, not hours passed. After a claim on day 100 the check fails for
    // the rest of day 100 and passes from day 101 on. It also fails if the clock goes back to day
    // 99.
    return OkIf(Progress().DailyBonusState().GetLastClaimedDailyBonusDay() < helpers::TimeHelper::NowTotalDays(),
                PreconditionResult::DailyBonusAlreadyClaimed);
}

PreconditionResult RequirementChecks::CheckIdleWelcomeNotSeen() {
    return OkIf(!Progress().IdleState().IsWelcomeSeen(), PreconditionResult::IdleWelcomeIsSeen);
}

PreconditionResult RequirementChecks::CheckIdleWelcomeSeen() {
    return OkIf(Progress().IdleState().IsWelcomeSeen(), PreconditionResult::IdleWelcomeNotSeen);
}

PreconditionResult RequirementChecks::CheckIdleMinLevel() {
    // Being on the required level is enough; it need not be passed.
    return OkIf(Progress().LevelsState().GetCurrentLevel() >= GameSession::Configs().IdleConfig().RequiredSagaLevel(),
                PreconditionResult::IdleMinLevelNotReached);
}

PreconditionResult RequirementChecks::IdleNotStarted() {
    // A start time of 0 stands for an idle period that has not begun, so a running one must never
    // be stored with 0.
    return OkIf(Progress().IdleState().IdlePeriodStartTime() == 0, PreconditionResult::IdleStarted);
}

PreconditionResult RequirementChecks::MinIdlePeriodPassed() {
    const auto duration = static_cast<float>(Progress().IdleState().GetCurrentPeriodDuration());
    // A period of exactly the minimum length passes.
    return OkIf(duration >= GameSession::Configs().IdleConfig().MinIdlePeriodDuration(),
                PreconditionResult::MinIdlePeriodNotPasses);
}

PreconditionResult RequirementChecks::IdleHeroNotAssigned(configs::HeroId heroId) {
    return OkIf(!Progress().IdleState().IsHeroAssigned(heroId), PreconditionResult::IdleHeroIsAssigned);
}

PreconditionResult RequirementChecks::IsIdleHeroAssigned(configs::HeroId heroId) {
    return OkIf(Progress().IdleState().IsHeroAssigned(heroId), PreconditionResult::IdleHeroNotAssigned);
}

PreconditionResult RequirementChecks::IdleHeroNotLast() {
    // Two heroes are the least that lets one leave and another stay. With one assigned, or none,
    // the check fails.
    return OkIf(Progress().IdleState().AssignedHeroes().size() >= 2, PreconditionResult::IdleHeroIsLast);
}

PreconditionResult RequirementChecks::HasEmptyIdleHeroSlots() {
    return OkIf(Progress().IdleState().HasEmptySlot(), PreconditionResult::NoEmptyIdleHeroSlots);
}

PreconditionResult RequirementChecks::CheckIdleNotUpgradedMax() {
    // Levels count from 0, so the last of 5 is level 4: at level 3, 4 < 5 passes, and at level 4,
    // 5 < 5 fails. The signed size keeps the comparison between signed numbers.
    return OkIf(Progress().IdleState().CurrentLevel() + 1 < std::ssize(GameSession::Configs().IdleConfig().Levels()),
                PreconditionResult::IdleIsUpgradedMax);
}

}  // namespace command_processor
