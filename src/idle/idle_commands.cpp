/*
 * Carries out the player's actions in the idle mode as commands. The precondition lists name what
 * must hold, and ExecuteInternal then changes the saved progress and, for most actions, reports to
 * analytics or publishes an event. The rewards for a take and for quick earnings come in through
 * the constructors and are granted as given, not worked out here. An upgrade stores the running
 * production itself, while a take relies on the caller having done so.
 */
#include "idle/idle_commands.h"

#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/configs/idle_config.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "idle/idle_events.h"
#include "idle/idle_helper.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"
#include "progress/reward_helper.h"
#include "services/analytics/analytics_helper.h"

namespace command_processor {

using analytics::AnalyticsHelper;
using events::GlobalEventManager;
using helpers::ItemChangeReason;
using idle::IdleHelper;

ENGINE_REGISTER(SetIdleWelcomeSeenCommand, "CommandProcessor.Commands.SetIdleWelcomeSeenCommand")
ENGINE_REGISTER(AssignIdleHeroCommand, "Idle.Commands.AssignIdleHeroCommand")
ENGINE_REGISTER(UnassignIdleHeroCommand, "Idle.Commands.UnassignIdleHeroCommand")
ENGINE_REGISTER(StoreProducedIdleItemsCommand, "Idle.Commands.StoreProducedIdleItemsCommand")
ENGINE_REGISTER(TakeStoredIdleItemsCommand, "Idle.Commands.TakeStoredIdleItemsCommand")
ENGINE_REGISTER(IdleQuickEarningsCommand, "CommandProcessor.Commands.IdleQuickEarningsCommand")
ENGINE_REGISTER(UpgradeIdleCommand, "Idle.Commands.UpgradeIdleCommand")

namespace {

// Shared by the check and the payment, so that both go by the same config value.
int QuickEarningsPrice() {
    return IdleHelper::Config().InstantIdleProductionEnergyPrice();
}

}  // namespace

BaseCommand::Preconditions SetIdleWelcomeSeenCommand::GetPreconditionFuncs() const {
    return {RequirementChecks::CheckIdleWelcomeNotSeen, RequirementChecks::CheckIdleMinLevel};
}

void SetIdleWelcomeSeenCommand::ExecuteInternal() const {
    PlayerProgress().IdleState.SetIsWelcomeSeen(true);
    // Replaces the stats outright; each later upgrade adds its own on top of this starting set.
    PlayerProgress().IdleState.SetIdleStats(IdleHelper::Config().StartIdleStats());
    AnalyticsHelper::IdleFeatureStarted();
}

BaseCommand::Preconditions AssignIdleHeroCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::HeroIsUnlocked(_heroId); },
            [this] { return RequirementChecks::IdleHeroNotAssigned(_heroId); },
            RequirementChecks::HasEmptyIdleHeroSlots};
}

void AssignIdleHeroCommand::ExecuteInternal() const {
    pp::IdleState& idle = PlayerProgress().IdleState;
    idle.AssignHero(_heroId);
    // The start time stays set once a period has begun, so seating a hero in an emptied crew later
    // does not restart the period and drop production that is not yet stored.
    if (idle.AssignedHeroes().size() == 1 && idle.IdlePeriodStartTime() == 0) idle.StartIdlePeriod();
    GlobalEventManager::Publish(events::IdleHeroAssignedEvent{_heroId});
}

BaseCommand::Preconditions UnassignIdleHeroCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::HeroIsUnlocked(_heroId); },
            [this] { return RequirementChecks::IsIdleHeroAssigned(_heroId); }, RequirementChecks::IdleHeroNotLast};
}

void UnassignIdleHeroCommand::ExecuteInternal() const {
    PlayerProgress().IdleState.UnassignHero(_heroId);
    GlobalEventManager::Publish(events::IdleHeroUnassignedEvent{_heroId});
}

void StoreProducedIdleItemsCommand::ExecuteInternal() const {
    PlayerProgress().IdleState.StoreProducedIdleItems();
}

BaseCommand::Preconditions TakeStoredIdleItemsCommand::GetPreconditionFuncs() const {
    return {RequirementChecks::MinIdlePeriodPassed};
}

void TakeStoredIdleItemsCommand::ExecuteInternal() const {
    RewardExtensions::Apply(_rewards, PlayerProgress(), ItemChangeReason::IdleProduced);
    // Fractions go too: with 2.9 coins stored, a reward of the 2 whole ones leaves nothing of the
    // 0.9 for the next period.
    PlayerProgress().IdleState.SetStorageItems({});
    PlayerProgress().IdleState.StartIdlePeriod();
    AnalyticsHelper::IdleItemsTaken();
    GlobalEventManager::Publish(events::StoredIdleItemsTakenEvent{});
}

BaseCommand::Preconditions IdleQuickEarningsCommand::GetPreconditionFuncs() const {
    // The lambda reads the price when the check runs, not when the list is built.
    return {[] { return RequirementChecks::CheckEnoughEnergy(QuickEarningsPrice()); }};
}

void IdleQuickEarningsCommand::ExecuteInternal() const {
    PlayerProgress().EnergyState.RemoveEnergy(QuickEarningsPrice(), ItemChangeReason::IdleQuickEarningsPayment);
    RewardExtensions::Apply(_rewards, PlayerProgress(), ItemChangeReason::IdleQuickEarningsReward);
}

BaseCommand::Preconditions UpgradeIdleCommand::GetPreconditionFuncs() const {
    // The check for the last level stands first because NextLevel() is null there and the price
    // check dereferences it.
    return {RequirementChecks::CheckIdleNotUpgradedMax,
            [] { return RequirementChecks::CheckEnoughItems(IdleHelper::NextLevel()->UpgradePrice()); }};
}

void UpgradeIdleCommand::ExecuteInternal() const {
    pp::IdleState& idle = PlayerProgress().IdleState;
    // Taken before the level is raised, since NextLevel() counts from the current one. Going from
    // level 2 to 3 this is entry 3; asked after SetCurrentLevel it would be entry 4, with the
    // wrong price and stats.
    const configs::IdleLevelConfig& level = *IdleHelper::NextLevel();
    // Must precede the changes of level and stats: the speeds are computed from both, so storing
    // later would credit the time already passed at the new rates.
    idle.StoreProducedIdleItems();
    idle.SetCurrentLevel(idle.CurrentLevel() + 1);
    PriceHelper::ApplyPayment(PlayerProgress(), level.UpgradePrice(), ItemChangeReason::IdleLevelUp);
    idle.SetIdleStats(idle.IdleStats() + level.AddedIdleStats());
    AnalyticsHelper::IdleUpgrade();
    // The event carries a pointer into the configs and owns nothing.
    GlobalEventManager::Publish(events::IdleUpgradedEvent{&level});
}

}  // namespace command_processor
