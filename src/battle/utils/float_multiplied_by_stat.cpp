/*
 * Saves the authored value as the base, scales it by the stat's present value, then subscribes to
 * later changes.
 */
#include "battle/utils/float_multiplied_by_stat.h"

#include "battle/core.h"
#include "battle/utils/follow_stat.h"
#include "skills/framework/player_stats_manager.h"

namespace core {

void FloatMultipliedByStat::Initialize(PlayerStatType statType) {
    _baseValue = _value;
    SetMultiplier(Core::Instance().PlayerStatsManager().At(statType).Value());
    _subscription = FollowStat(statType, *this);
}

}  // namespace core
