#pragma once

#include <cstdint>
#include <deque>

#include "frame/configs/item_id.h"
#include "progress/item_change_reason.h"

namespace pp {

/// The count of one item, stored under the item's name.
class ItemState final {
public:
    ItemState() = default;
    ItemState(configs::ItemId id, int count) : _id(engine::EnumName(id)), _count(count) {}

    const std::string& Id() const { return _id; }
    int Count() const { return _count; }

private:
    friend class ItemsState;

    std::string _id;
    int _count = 0;
    std::int64_t _infiniteTimeEnd = 0;
    ENGINE_RECORD(ItemState, _id, _count, _infiniteTimeEnd)
};

/// How many of each item the player has, and which items are free to spend for a while.
class ItemsState final {
public:
    /// Logs an error and gives -1 while the item is infinite.
    int GetItemCount(configs::ItemId id) const;
    bool IsInfinite(configs::ItemId id) const { return GetSecondsLeftToInfiniteEnds(id) > 0; }
    /// Negative once past.
    std::int64_t GetSecondsLeftToInfiniteEnds(configs::ItemId id) const;
    const std::deque<ItemState>& States() const { return _states; }

    /// Adds `delta`. The count stays between 0 and the largest integer, and paying with an infinite item is free.
    void SetAmount(configs::ItemId id, int delta, helpers::ItemChangeReason reason);
    void SetDelta(configs::ItemId id, int delta, helpers::ItemChangeReason reason) { SetAmount(id, delta, reason); }
    void AddInfinite(configs::ItemId id, int durationSeconds, helpers::ItemChangeReason reason);

private:
    ItemState& GetOrCreate(configs::ItemId id) const;

    // Even a query adds an empty record, and may do so while another record is in use.
    mutable std::deque<ItemState> _states;
    ENGINE_RECORD(ItemsState, _states)
};

using IItemsState = const ItemsState;

}  // namespace pp
