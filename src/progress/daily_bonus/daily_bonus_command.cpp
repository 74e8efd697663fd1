/*
 * Claims the daily bonus: picks the current day's reward, applies it to the player's progress,
 * moves the day on and then announces the claim.
 */
#include "progress/daily_bonus/daily_bonus_command.h"

#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "progress/daily_bonus/daily_bonus_config.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"

namespace command_processor {

using events::GlobalEventManager;
using helpers::ItemChangeReason;

ENGINE_REGISTER(DailyBonusCommand, "DailyBonus.DailyBonusCommand")

BaseCommand::Preconditions DailyBonusCommand::GetPreconditionFuncs() const {
    return {RequirementChecks::DailyBonusWasNotClaimedToday, [] { return RequirementChecks::TutorIsComplete("2"); }};
}

void DailyBonusCommand::ExecuteInternal() const {
    pp::DailyBonusState& state = PlayerProgress().DailyBonusState;
    // This must come before OnClaimed, which moves the count: at count 2 it takes the reward of
    // day 2, and only then does the count become 3.
    const auto reward = GameSession::Configs().DailyBonusConfig().GetRewardForDay(state.GetCurrentDaysCount());
    reward->Apply(PlayerProgress(), ItemChangeReason::DailyBonus);
    state.OnClaimed();
    GlobalEventManager::Publish(events::DailyBonusClaimedEvent{reward});
}

}  // namespace command_processor
