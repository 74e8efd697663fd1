#pragma once

#include "ui/popup_queue_action.h"

namespace lobby {

/// Opens the daily bonus after everything else that greets the player, when one is due.
class DailyBonusAction final : public ui::PopupQueueAction {
public:
    managers::QueueActionPriority GetPriority() const override { return managers::QueueActionPriority::DailyBonus; }
    bool CheckPrecondition() const override;

private:
    Task<> DoExecute() override;
};

}  // namespace lobby
