#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "frame/configs/item_id.h"

namespace command_processor {

class IPrice {
public:
    virtual engine::OrderedMap<configs::ItemId, int> ToDictionary() const = 0;

protected:
    ~IPrice() = default;
};

/// Some number of one item.
class Price final : public IPrice {
public:
    configs::ItemId ItemId() const { return _itemId; }
    int Count() const { return _count; }

    Price() = default;
    Price(configs::ItemId itemId, int count) : _itemId(itemId), _count(count) {}

    engine::OrderedMap<configs::ItemId, int> ToDictionary() const override { return {{_itemId, _count}}; }

private:
    configs::ItemId _itemId{};
    int _count = 0;
    ENGINE_RECORD(Price, _itemId, _count)
};

/// A price in several items, each named once.
class CompoundPrice final : public IPrice {
public:
    const std::vector<Price>& Items() const { return _items; }
    void AddPriceItem(const Price& price) { _items.push_back(price); }
    /// Throws when an item is named twice.
    engine::OrderedMap<configs::ItemId, int> ToDictionary() const override;

private:
    std::vector<Price> _items;
    ENGINE_RECORD(CompoundPrice, _items)
};

}  // namespace command_processor
