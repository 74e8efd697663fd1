#pragma once

#include "frame/configs/config_base.h"

namespace configs {

/// The reward of each day of the cycle, by days from 0.
class DailyBonusConfig final : public ConfigBase {
public:
    /// Logs an error and gives the second day's reward for a day that has none.
    std::shared_ptr<const command_processor::RewardBase> GetRewardForDay(int day) const;
    bool HasRewardForDay(int day) const;
    int GetMaxDays() const { return static_cast<int>(_rewards.size()); }

private:
    OrderedMap<int, std::shared_ptr<const command_processor::RewardBase>> _rewards;
    ENGINE_FIELDS(DailyBonusConfig, ConfigBase, _rewards)
};

}  // namespace configs
