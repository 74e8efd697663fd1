#pragma once

#include "frame/configs/config_base.h"
#include "frame/configs/item_id.h"

namespace configs {

struct ItemConfig {
    ItemId Id{};
    configs::Icon Icon;
    configs::Icon IconSmall;
    std::string Name;
    ENGINE_RECORD(ItemConfig, Id, Icon, IconSmall, Name)
};

/// What each item is called and looks like.
class ItemsConfig final : public ConfigBase {
public:
    /// Null for an item that is not configured.
    const ItemConfig* Get(ItemId itemId) const { return _items.TryGet(itemId); }
    std::vector<ItemId> GetAllItemIds() const;

private:
    OrderedMap<ItemId, ItemConfig> _items;
    ENGINE_FIELDS(ItemsConfig, ConfigBase, _items)
};

}  // namespace configs
