/*
 * Pairs each hero purchase or choice with its checks and its change to the player's progress.
 * GetPreconditionFuncs returns the checks as callables, and ExecuteInternal repeats none of them,
 * so it relies on their having passed. Levelling and grading follow one path: note the stats,
 * raise the hero, publish the gain, take the price, report to analytics. The lambdas capture the
 * command itself, which must outlive the list.
 */
#include "progress/commands/hero_commands.h"

#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"
#include "progress/reward_helper.h"
#include "services/analytics/analytics_helper.h"

namespace command_processor {

using analytics::AnalyticsHelper;
using events::GlobalEventManager;
using helpers::HeroesHelper;
using helpers::ItemChangeReason;

// Some names start with Core.Commands and others with CommandProcessor.Commands, so a name cannot
// be derived from its class or namespace.
ENGINE_REGISTER(HeroLevelUpCommand, "Core.Commands.HeroLevelUpCommand")
ENGINE_REGISTER(HeroGradeUpCommand, "Core.Commands.HeroGradeUpCommand")
ENGINE_REGISTER(PurchaseUnlockHeroCommand, "Core.Commands.PurchaseUnlockHeroCommand")
ENGINE_REGISTER(SelectHeroCommand, "CommandProcessor.Commands.SelectHeroCommand")
ENGINE_REGISTER(ChangeSkillsCommand, "Core.Commands.ChangeSkillsCommand")

namespace {

configs::HeroStats CurrentStats(configs::HeroId heroId) {
    return HeroesHelper::GetHeroStats(heroId).second;
}

}  // namespace

BaseCommand::Preconditions HeroLevelUpCommand::GetPreconditionFuncs() const {
    // Levels are bought while the grade is unfinished; HeroGradeUpCommand asks for the opposite, a
    // complete grade.
    return {[this] { return RequirementChecks::CheckEnoughItems(_price); },
            [this] { return RequirementChecks::CheckHeroCurrentGradeNotComplete(_heroId); }};
}

void HeroLevelUpCommand::ExecuteInternal() const {
    pp::HeroState& hero = PlayerProgress().HeroesState.GetOrCreateHeroState(_heroId);
    // Has to be read before LevelUp, since the event carries the stats afterwards minus these.
    const configs::HeroStats before = CurrentStats(_heroId);
    hero.LevelUp(_levelsCount);
    GlobalEventManager::Publish(
        events::HeroLevelUpEvent{_heroId, hero.GetCurrentLevelGlobal(), CurrentStats(_heroId) - before});
    // The price comes from the caller and is not worked out from _levelsCount, so the two have to
    // match when the command is built.
    PriceHelper::ApplyPayment(PlayerProgress(), _price, ItemChangeReason::HeroLevelUp);
    AnalyticsHelper::HeroLevelUp(_heroId, hero.GetCurrentLevelGlobal());
}

BaseCommand::Preconditions HeroGradeUpCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::CheckEnoughItems(_price); },
            [this] { return RequirementChecks::CheckHeroCurrentGradeIsComplete(_heroId); },
            [this] { return RequirementChecks::CheckHeroNotUpgradeMax(_heroId); }};
}

void HeroGradeUpCommand::ExecuteInternal() const {
    pp::HeroState& hero = PlayerProgress().HeroesState.GetOrCreateHeroState(_heroId);
    const configs::HeroStats before = CurrentStats(_heroId);
    // The old stats are already noted, so the event can report what the grade alone added.
    hero.GradeUp();
    GlobalEventManager::Publish(
        events::HeroGradeUpEvent{_heroId, hero.GetCurrentGrade(), CurrentStats(_heroId) - before});
    PriceHelper::ApplyPayment(PlayerProgress(), _price, ItemChangeReason::HeroGradeUp);
    AnalyticsHelper::HeroGradeUp(_heroId, hero.GetCurrentGrade());
}

// The price is read from the config once, here, so the check and the payment use the same amount.
PurchaseUnlockHeroCommand::PurchaseUnlockHeroCommand(configs::HeroId heroId)
    : _heroId(heroId), _price(HeroesHelper::GetHeroConfig(heroId).UnlockPrice()) {}

BaseCommand::Preconditions PurchaseUnlockHeroCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::CheckEnoughItems(_price); },
            [this] { return RequirementChecks::IsHeroUnlockableForPrice(_heroId); }};
}

void PurchaseUnlockHeroCommand::ExecuteInternal() const {
    PlayerProgress().HeroesState.UnlockHero(_heroId);
    PriceHelper::ApplyPayment(PlayerProgress(), _price, ItemChangeReason::PurchaseHeroUnlock);
}

BaseCommand::Preconditions SelectHeroCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::HeroIsUnlocked(_heroId); },
            [this] { return RequirementChecks::HeroNotSelected(_heroId); }};
}

void SelectHeroCommand::ExecuteInternal() const {
    PlayerProgress().HeroesState.SetCurrentHeroId(_heroId);
}

BaseCommand::Preconditions ChangeSkillsCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::CheckEnoughItems(_price); }};
}

void ChangeSkillsCommand::ExecuteInternal() const {
    // The count is negated to make a deduction: a price of 30 is applied as -30, while analytics
    // gets the positive 30.
    PlayerProgress().ItemsState.SetDelta(_price.ItemId(), -_price.Count(), ItemChangeReason::BuyChangeSkills);
    AnalyticsHelper::OnSkillChanged(_price.Count());
}

}  // namespace command_processor
