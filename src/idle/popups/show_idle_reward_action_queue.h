#pragma once

#include "frame/configs/config_base.h"
#include "ui/popup_queue_action.h"

namespace idle {

/// Shows what the idle mode has just paid, in its turn among the lobby's popups.
class ShowIdleRewardActionQueue final : public ui::PopupQueueAction {
public:
    static void Enqueue(configs::Rewards rewards);

    explicit ShowIdleRewardActionQueue(configs::Rewards rewards) : _rewards(std::move(rewards)) {}
    managers::QueueActionPriority GetPriority() const override {
        return managers::QueueActionPriority::IdleBusShowReward;
    }

private:
    Task<> DoExecute() override;

    configs::Rewards _rewards;
};

}  // namespace idle
