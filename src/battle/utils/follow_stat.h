#pragma once

#include "frame/events/common_events.h"
#include "skills/framework/player_stat.h"

namespace core {

/// Hands every new value of a stat to the follower's `SetMultiplier`. The follower holds the guard.
template <class Follower>
engine::Guard FollowStat(PlayerStatType type, Follower& follower) {
    using Change = events::PlayerStatFloatChangedCoreEvent;
    return events::GlobalEventManager::Listen<Change>([type, &follower](const Change& change) {
        if (change.Type == type) follower.SetMultiplier(change.NewValue);
    });
}

}  // namespace core
