/*
 * Answers whether quest commands may run, by comparing the player's stored quest state and session
 * times with the quest config and the current day. The checks change nothing themselves, so they
 * also serve to decide whether a button is shown.
 */
#include "progress/quests/quest_requirement_checks.h"

#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"
#include "progress/player_progress.h"
#include "progress/quests/quests_config.h"

namespace command_processor {

using helpers::TimeHelper;

PreconditionResult QuestRequirementChecks::QuestIsAccomplishedButNotClaimed(const std::string& id) {
    const auto state = GameSession::PlayerProgress().QuestsState().GetQuest(id);
    if (!state) return PreconditionResult::QuestNotExist;
    const configs::QuestConfig* quest = GameSession::Configs().QuestsConfig().Get(id);
    // The count to reach comes from the config, so a missing entry has to be ruled out before the
    // comparison.
    if (!quest) return PreconditionResult::QuestIdInvalid;
    if (state->Counter() < quest->QuestTaskBase().Count()) return PreconditionResult::QuestTaskNotAcomplished;
    return OkIf(!state->Claimed(), PreconditionResult::QuestAlreadyClaimed);
}

PreconditionResult QuestRequirementChecks::DailyQuestsExpired() {
    // Quests spawned on day 100 are kept on day 100 and expire on day 101, whatever the hour.
    return OkIf(GameSession::PlayerProgress().QuestsState().GetDayOfLastSpawnDaily() < TimeHelper::NowTotalDays(),
                PreconditionResult::QuestsNotExpired);
}

PreconditionResult QuestRequirementChecks::WeeklyQuestsExpired() {
    // Spawned on day 100: on day 107, 100 < 100 fails; on day 108, 100 < 101 holds.
    return OkIf(GameSession::PlayerProgress().QuestsState().GetDayOfLastSpawnWeekly() < TimeHelper::NowTotalDays() - 7,
                PreconditionResult::QuestsNotExpired);
}

PreconditionResult QuestRequirementChecks::CurrentSessionIsFirstForToday() {
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    // Days are compared, not seconds, so two sessions an hour apart differ if a day boundary lies
    // between them.
    return OkIf(TimeHelper::TotalSecondsToTotalDays(progress.PreviousSessionTimeStamp()) <
                    TimeHelper::TotalSecondsToTotalDays(progress.CurrentSessionTimestamp()),
                PreconditionResult::CurrentSessionIsNotFirstForToday);
}

}  // namespace command_processor
