/*
 * Carries out the quest commands on the player's stored quest state. The two resets and the claim
 * take their preconditions from `QuestRequirementChecks`; the claim also pays rewards, publishes
 * an event and reports to analytics. The remaining commands add no preconditions of their own and
 * go through `TellQuests`, which calls one handler of `QuestStateBase` on the quests in turn, so
 * what a happening is worth is left to the quest and not settled by the command.
 */
#include "progress/quests/quest_commands.h"

#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_events.h"
#include "progress/quests/quest_requirement_checks.h"
#include "progress/quests/quests_config.h"
#include "progress/reward_helper.h"
#include "services/analytics/analytics_helper.h"

namespace command_processor {

using analytics::AnalyticsHelper;
using events::GlobalEventManager;
using helpers::ItemChangeReason;

ENGINE_REGISTER(ResetDailyQuestsCommand, "Quests.Commands.ResetDailyQuestsCommand")
ENGINE_REGISTER(ResetWeeklyQuestsCommand, "Quests.Commands.ResetWeeklyQuestsCommand")
ENGINE_REGISTER(ClaimQuestCommand, "Quests.Commands.ClaimQuestCommand")
ENGINE_REGISTER(IncrementQuestsClaimGachaCommand, "Quests.Commands.IncrementQuestsClaimGachaCommand")
ENGINE_REGISTER(IncrementQuestsWatchAdsCommand, "Quests.Commands.IncrementQuestsWatchAdsCommand")
ENGINE_REGISTER(IncrementQuestsHeroLevelupCommand, "Quests.Commands.IncrementQuestsHeroLevelupCommand")
ENGINE_REGISTER(IncrementQuestsHeroGradeupCommand, "Quests.Commands.IncrementQuestsHeroGradeupCommand")
ENGINE_REGISTER(IncrementQuestsSpendCrystalCommand, "Quests.Commands.IncrementQuestsSpendCrystalCommand")
ENGINE_REGISTER(IncrementQuestsStartSessionCommand, "Quests.Commands.IncrementQuestsStartSessionCommand")
ENGINE_REGISTER(IncrementQuestsPurchaseBankCommand, "Quests.Commands.IncrementQuestsPurchaseBankCommand")
ENGINE_REGISTER(IncrementQuestsSpendIngameMinutesCommand, "Quests.Commands.IncrementQuestsSpendIngameMinutesCommand")
ENGINE_REGISTER(IncrementQuestsPlayCoreLevelCommand, "Quests.Commands.IncrementQuestsPlayCoreLevelCommand")
ENGINE_REGISTER(IncrementQuestsSpendEnergyCommand, "Quests.Commands.IncrementQuestsSpendEnergyCommand")
ENGINE_REGISTER(IncrementQuestsWinLevelCommand, "Quests.Commands.IncrementQuestsWinLevelCommand")
ENGINE_REGISTER(IncrementQuestsKillEnemiesCommand, "Quests.Commands.IncrementQuestsKillEnemiesCommand")

namespace {

// `happening` is a pointer to a member function, which `std::invoke` calls through the quest
// handle. The arguments are taken by constant reference and not forwarded, because the same values
// go to quest after quest and must not be moved from by the first.
template <class Happening, class... Args>
void TellQuests(pp::PlayerProgress& progress, Happening happening, const Args&... args) {
    for (const auto& quest : progress.QuestsState.GetAllQuestsInternal()) std::invoke(happening, quest, args...);
}

}  // namespace

// `QuestManager` tries this command whenever a game state has been entered, so it is this check
// that keeps the current day's quests from being respawned each time.
BaseCommand::Preconditions ResetDailyQuestsCommand::GetPreconditionFuncs() const {
    return {QuestRequirementChecks::DailyQuestsExpired};
}

void ResetDailyQuestsCommand::ExecuteInternal() const {
    PlayerProgress().QuestsState.RespawnDailyQuests();
}

BaseCommand::Preconditions ResetWeeklyQuestsCommand::GetPreconditionFuncs() const {
    return {QuestRequirementChecks::WeeklyQuestsExpired};
}

void ResetWeeklyQuestsCommand::ExecuteInternal() const {
    PlayerProgress().QuestsState.RespawnWeeklyQuests();
}

BaseCommand::Preconditions ClaimQuestCommand::GetPreconditionFuncs() const {
    // The check needs an id while a precondition is called without arguments, so a lambda supplies
    // it. It captures `this`, and so must not be called after the command is gone.
    return {[this] { return QuestRequirementChecks::QuestIsAccomplishedButNotClaimed(_questId); }};
}

void ClaimQuestCommand::ExecuteInternal() const {
    const configs::QuestsConfig& config = GameSession::Configs().QuestsConfig();
    // Neither this handle nor the config entry below is tested for null: both rely on the
    // precondition, which refuses an id that lacks either.
    const auto state = PlayerProgress().QuestsState.GetQuestInternal(_questId);
    RewardExtensions::Apply(config.Get(_questId)->Rewards(), PlayerProgress(), ItemChangeReason::QuestCompleteReward);
    // Marked before the event goes out, so that a listener that looks at the quest finds it
    // claimed.
    state->SetClaimed(true);
    GlobalEventManager::Publish(events::QuestClaimedEvent{_questId});
    // An id that is not daily is reported as weekly; a third kind of quest would need its own case
    // here.
    AnalyticsHelper::QuestClaimed(_questId, config.IsDaily(_questId) ? "daily" : "weekly");
}

void IncrementQuestsClaimGachaCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnGachaClaimed);
}

void IncrementQuestsWatchAdsCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnAdsWatched);
}

void IncrementQuestsHeroLevelupCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnHeroLevelUp, _heroId, _newLevel);
}

void IncrementQuestsHeroGradeupCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnHeroGradeUp, _heroId, _newGrade);
}

void IncrementQuestsSpendCrystalCommand::ExecuteInternal() const {
    // The count is a positive amount: `QuestManager` turns a change of -30 into 30.
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnCrystalSpend, _count);
}

void IncrementQuestsStartSessionCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnStartSession);
}

void IncrementQuestsPurchaseBankCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnBankPurchase);
}

void IncrementQuestsSpendIngameMinutesCommand::ExecuteInternal() const {
    // Carries no amount: one run stands for one minute, so the caller has to run it once a minute.
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnMinuteAdded);
}

void IncrementQuestsPlayCoreLevelCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnCoreLevelPlayed, _heroId);
}

void IncrementQuestsSpendEnergyCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnEnergySpend, _count);
}

void IncrementQuestsWinLevelCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnLevelWon, _levelId);
}

void IncrementQuestsKillEnemiesCommand::ExecuteInternal() const {
    TellQuests(PlayerProgress(), &pp::QuestStateBase::OnEnemiesKilled, _killedEnemies);
}

}  // namespace command_processor
