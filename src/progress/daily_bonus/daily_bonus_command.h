#pragma once

#include <memory>

#include "progress/base_command.h"
#include "progress/reward_base.h"

namespace command_processor {

/// Grants the day's reward: once a UTC day, from the end of the second tutorial on.
class DailyBonusCommand final : public BaseCommand {
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;
};

}  // namespace command_processor

namespace events {

struct DailyBonusClaimedEvent final {
    std::shared_ptr<const command_processor::RewardBase> RewardBase;
};

}  // namespace events
