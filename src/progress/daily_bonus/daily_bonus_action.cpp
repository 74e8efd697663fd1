/*
 * Shows the daily bonus popup from the popup queue when the claim command's own check passes,
 * after a short delay.
 */
#include "progress/daily_bonus/daily_bonus_action.h"

#include "progress/daily_bonus/daily_bonus_command.h"
#include "progress/daily_bonus/daily_bonus_ui.h"

namespace lobby {

bool DailyBonusAction::CheckPrecondition() const {
    return command_processor::DailyBonusCommand().Check();
}

Task<> DailyBonusAction::DoExecute() {
    co_await engine::Delay(0.5f, Token());
    co_await ShowUntilClosed<DailyBonusUI>();
}

}  // namespace lobby
