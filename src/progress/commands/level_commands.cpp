/*
 * Carries a level through its life in the player's progress: paying to start, winning or losing,
 * finishing tasks and claiming their rewards. The commands share the level's state, which
 * GetLevelState returns as a pointer that is null when there is none. Most of them use that
 * pointer without a test, so their unlock or current-level check has to pass first. Rewards and
 * the price of a revive both go through RewardItem, the latter with a negative count.
 */
#include "progress/commands/level_commands.h"

#include "engine/core/register.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_events.h"
#include "progress/requirement_checks.h"
#include "progress/reward_helper.h"
#include "progress/rewards.h"
#include "services/analytics/analytics_helper.h"

namespace command_processor {

using analytics::AnalyticsHelper;
using configs::ItemId;
using events::GlobalEventManager;
using helpers::ItemChangeReason;

// BuyRecoverCommand is registered under Core.Commands, unlike the others here.
ENGINE_REGISTER(StartLevelCommand, "CommandProcessor.Commands.StartLevelCommand")
ENGINE_REGISTER(WinLevelCommand, "CommandProcessor.Commands.WinLevelCommand")
ENGINE_REGISTER(DefeatLevelCommand, "CommandProcessor.Commands.DefeatLevelCommand")
ENGINE_REGISTER(CompleteLevelTaskCommand, "CommandProcessor.Commands.CompleteLevelTaskCommand")
ENGINE_REGISTER(ClaimLevelTaskRewardCommand, "CommandProcessor.Commands.ClaimLevelTaskRewardCommand")
ENGINE_REGISTER(ShowLevelUnlockAnimationCommand, "CommandProcessor.Commands.ShowLevelUnlockAnimationCommand")
ENGINE_REGISTER(BuyRecoverCommand, "Core.Commands.BuyRecoverCommand")

namespace {

// Needs nothing from the command, so it goes into the list as a plain function. The price is read
// from the config when the check runs.
PreconditionResult CheckEnoughEnergyToStartLevel() {
    return RequirementChecks::CheckEnoughEnergy(GameSession::Configs().Main().StartLevelEnergyPrice());
}

}  // namespace

BaseCommand::Preconditions StartLevelCommand::GetPreconditionFuncs() const {
    return {CheckEnoughEnergyToStartLevel, [this] { return RequirementChecks::LevelIsUnlocked(LevelId); }};
}

void StartLevelCommand::ExecuteInternal() const {
    // Takes the same configured price that the check compared with, so the two must keep reading
    // the same setting.
    PlayerProgress().EnergyState.RemoveEnergy(GameSession::Configs().Main().StartLevelEnergyPrice(),
                                              ItemChangeReason::StartLevel);
    PlayerProgress().LevelsState.GetLevelState(LevelId)->IncrementAttempts();
}

BaseCommand::Preconditions WinLevelCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::LevelIsUnlocked(LevelId); }};
}

void WinLevelCommand::ExecuteInternal() const {
    pp::PlayerProgress& progress = PlayerProgress();
    progress.LevelsState.CompleteLevel(LevelId);
    GlobalEventManager::Publish(events::WinLevelEvent{LevelId});

    const int next = LevelId + 1;
    // Only a configured level without a state is unlocked. Winning level 4 for the first time
    // unlocks 5; winning it again finds the state of 5 and leaves it as it is.
    if (GameSession::Configs().AllLevelsConfig().Exists(next) && !progress.LevelsState.GetLevelState(next)) {
        progress.LevelsState.UnlockLevel(next);
    }
    // Both rewards are applied even when the count is zero, whereas a defeat skips them.
    RewardItem(ItemId::coin, _coins).Apply(progress, ItemChangeReason::WinLevel);
    RewardItem(ItemId::IdleResource, _idleResources).Apply(progress, ItemChangeReason::WinLevel);
    AnalyticsHelper::LevelComplete(LevelId);
    AnalyticsHelper::LevelUnlocked(next);
}

BaseCommand::Preconditions DefeatLevelCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::LevelIsUnlocked(LevelId); }};
}

void DefeatLevelCommand::ExecuteInternal() const {
    pp::PlayerProgress& progress = PlayerProgress();
    // The dereference relies on the unlock check, because a level without a state would give null.
    pp::LevelState& level = *progress.LevelsState.GetLevelState(LevelId);
    // The record can only grow: with a best of 120 seconds, a run of 95 leaves 120, and one of 150
    // replaces it.
    level.SetBestSeconds(std::max(level.GetBestSeconds(), _seconds));
    // A count of zero or less is not applied, so a defeat without loot makes no item change.
    if (_coinCount > 0) RewardItem(ItemId::coin, _coinCount).Apply(progress, ItemChangeReason::LoseLevel);
    if (_idleResourcesCount > 0) {
        RewardItem(ItemId::IdleResource, _idleResourcesCount).Apply(progress, ItemChangeReason::LoseLevel);
    }
}

BaseCommand::Preconditions CompleteLevelTaskCommand::GetPreconditionFuncs() const {
    // The second check stops a finished task from being completed, and reported to analytics,
    // again.
    return {[this] { return RequirementChecks::LevelIsUnlocked(_levelId); },
            [this] { return RequirementChecks::LevelTaskIsNotComplete(_levelId, _taskIndex); }};
}

void CompleteLevelTaskCommand::ExecuteInternal() const {
    PlayerProgress().LevelsState.GetLevelState(_levelId)->CompleteLevelTask(_taskIndex);
    AnalyticsHelper::LevelTaskComplete(_levelId, _taskIndex);
}

BaseCommand::Preconditions ClaimLevelTaskRewardCommand::GetPreconditionFuncs() const {
    // Passes only between completion and claiming. ClaimLevelTaskReward ends that span, which is
    // what keeps the reward from being paid twice.
    return {[this] { return RequirementChecks::LevelIsUnlocked(_levelId); },
            [this] { return RequirementChecks::LevelTaskIsCompleteNotClaimed(_levelId, _taskIndex); }};
}

void ClaimLevelTaskRewardCommand::ExecuteInternal() const {
    const configs::LevelConfig* level = GameSession::Configs().AllLevelsConfig().GetLevelConfig(_levelId);
    // Throws before anything is paid or marked, so a level missing from the config leaves the
    // progress unchanged.
    if (!level) throw std::invalid_argument("The level is not configured");
    RewardExtensions::Apply(level->GetTask(_taskIndex).Rewards(), PlayerProgress(),
                            ItemChangeReason::LevelTaskComplete);
    // Marked after the rewards are applied, so if applying them throws, the task stays unclaimed.
    PlayerProgress().LevelsState.GetLevelState(_levelId)->ClaimLevelTaskReward(_taskIndex);
}

BaseCommand::Preconditions ShowLevelUnlockAnimationCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::LevelIsCurrent(LevelId); },
            [this] { return RequirementChecks::LevelUnlockAnimationNotShown(LevelId); }};
}

void ShowLevelUnlockAnimationCommand::ExecuteInternal() const {
    // Sets only the flag that LevelUnlockAnimationNotShown asks about; playing the animation is
    // not done here.
    PlayerProgress().LevelsState.GetLevelState(LevelId)->SetUnlockAnimationShown();
}

BaseCommand::Preconditions BuyRecoverCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::CheckEnoughItems(_price); }};
}

void BuyRecoverCommand::ExecuteInternal() const {
    // A reward with a negative count serves as the payment: a price of 50 is applied as -50. The
    // check on enough items keeps the balance from being overdrawn.
    RewardItem(_price.ItemId(), -_price.Count()).Apply(PlayerProgress(), ItemChangeReason::BuyRecover);
    AnalyticsHelper::OnRecover(_price.Count());
}

}  // namespace command_processor
