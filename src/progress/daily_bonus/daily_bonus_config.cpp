/*
 * Looks up the reward of a day, with a logged fallback for days that have none.
 */
#include "progress/daily_bonus/daily_bonus_config.h"

#include "engine/core/register.h"
#include "progress/reward_base.h"

namespace configs {

ENGINE_REGISTER(DailyBonusConfig)

std::shared_ptr<const command_processor::RewardBase> DailyBonusConfig::GetRewardForDay(int day) const {
    if (HasRewardForDay(day)) return _rewards.at(day);
    engine::LogError("No RewardFor Day: {}", day);
    return _rewards.at(1);
}

bool DailyBonusConfig::HasRewardForDay(int day) const {
    // A day counts as missing both when it has no entry and when its entry holds a null pointer.
    const auto* reward = _rewards.TryGet(day);
    return reward && *reward;
}

}  // namespace configs
