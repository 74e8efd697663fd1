/*
 * Looks up item records by name and changes their count or the end of their infinite period, two
 * values that do not affect each other when stored. A change is written to the record first and
 * published afterwards, so listeners find the new state. Changes of the count are also reported to
 * analytics.
 */
#include "progress/states/items_state.h"

#include <algorithm>

#include "engine/core/math.h"
#include "frame/events/common_events.h"
#include "frame/services/log.h"
#include "frame/utils/time_helper.h"
#include "services/analytics/analytics_helper.h"

namespace pp {

using configs::ItemId;
using events::GlobalEventManager;
using helpers::TimeHelper;

int ItemsState::GetItemCount(ItemId id) const {
    if (!IsInfinite(id)) return GetOrCreate(id)._count;
    utils::Log::Error("Infinite item requested for count! {}", engine::EnumName(id));
    return -1;
}

std::int64_t ItemsState::GetSecondsLeftToInfiniteEnds(ItemId id) const {
    return GetOrCreate(id)._infiniteTimeEnd - TimeHelper::NowTotalSeconds();
}

void ItemsState::SetAmount(ItemId id, int delta, helpers::ItemChangeReason reason) {
    ItemState& item = GetOrCreate(id);
    // A free payment leaves without event or report, while a gain is still counted during the
    // infinite period.
    if (delta <= 0 && IsInfinite(id)) return;

    const int before = item._count;
    // Double keeps the sum from overflowing. A count of 3 with a delta of -5 gives -2, which is
    // logged and stored as 0, while the event still carries -5.
    const int after = engine::TruncateToInt(static_cast<double>(before) + delta);
    if (after < 0) utils::Log::Warning("Item count < 0: {} delta: {} value: {}", item._id, delta, after);
    item._count = std::max(after, 0);

    GlobalEventManager::Publish(events::ItemCountChangedLogicEvent{id, before, delta, reason});
    analytics::AnalyticsHelper::OnItemChanged(id, delta, reason);
}

void ItemsState::AddInfinite(ItemId id, int durationSeconds, helpers::ItemChangeReason reason) {
    ItemState& item = GetOrCreate(id);
    const std::int64_t oldEnd = item._infiniteTimeEnd;
    // With 100 seconds left, 600 more end 700 seconds from now; a period already over starts again
    // from now.
    item._infiniteTimeEnd = std::max(oldEnd, TimeHelper::NowTotalSeconds()) + durationSeconds;
    GlobalEventManager::Publish(events::ItemInfinityChangedLogicEvent{
        id, engine::TruncateToInt(static_cast<double>(oldEnd)), durationSeconds, reason});
}

ItemState& ItemsState::GetOrCreate(ItemId id) const {
    // Records store the name, so the id is converted before the search.
    const auto found = std::ranges::find(_states, engine::EnumName(id), &ItemState::Id);
    return found != _states.end() ? *found : _states.emplace_back(id, 0);
}

}  // namespace pp
