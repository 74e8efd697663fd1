/*
 * Tracks the day of the bonus cycle and the date of the last claim, wrapping by the configured
 * length.
 */
#include "progress/daily_bonus/daily_bonus_state.h"

#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"
#include "progress/daily_bonus/daily_bonus_config.h"

namespace pp {

namespace {

int WithinCycle(int day) {
    return day >= 0 && day < GameSession::Configs().DailyBonusConfig().GetMaxDays() ? day : 0;
}

}  // namespace

int DailyBonusState::GetCurrentDaysCount() const {
    return WithinCycle(_claimedDaysCount);
}

void DailyBonusState::OnClaimed() {
    // With 7 days configured, claiming day 6 gives 7, which is out of range and becomes 0.
    _claimedDaysCount = WithinCycle(GetCurrentDaysCount() + 1);
    _lastClaimedDay = helpers::TimeHelper::NowTotalDays();
}

}  // namespace pp
