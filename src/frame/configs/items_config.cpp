/*
 * Registers the item table with the engine and copies out the ids of the configured items, in the
 * map's order.
 */
#include "frame/configs/items_config.h"

#include "engine/core/register.h"
#include "engine/render/sprite.h"

namespace configs {

ENGINE_REGISTER(ItemsConfig)

std::vector<ItemId> ItemsConfig::GetAllItemIds() const {
    std::vector<ItemId> ids;
    for (const auto& [id, item] : _items) ids.push_back(id);
    return ids;
}

}  // namespace configs
