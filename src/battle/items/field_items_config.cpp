/*
 * Finds the entry for a kind of pickup and returns its template's key, or throws an error that
 * names the kind.
 */
#include "battle/items/field_items_config.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(FieldItemsConfig)

const AssetKey& FieldItemsConfig::GetAssetReferenceByType(FiledItemType type) const {
    if (const auto* item = configs::FindEntry(_fieldItems, type, &FieldItemConfig::FieldItemType))
        return item->Reference();
    throw engine::DataError("No template is configured for the field item " + engine::EnumName(type));
}

}  // namespace core
