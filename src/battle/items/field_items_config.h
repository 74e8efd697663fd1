#pragma once

#include "battle/items/filed_item_type.h"
#include "frame/configs/config_base.h"

namespace core {

class FieldItemConfig final {
public:
    const FiledItemType& FieldItemType() const { return _filedItemType; }
    const AssetKey& Reference() const { return _reference; }

private:
    FiledItemType _filedItemType = FiledItemType::Nothing;
    AssetKey _reference;
    ENGINE_RECORD(FieldItemConfig, _filedItemType, _reference)
};

/// The template of each kind of pickup.
class FieldItemsConfig final : public configs::ConfigBase {
public:
    /// Throws for a kind that is not listed.
    const AssetKey& GetAssetReferenceByType(FiledItemType type) const;

private:
    std::vector<FieldItemConfig> _fieldItems;
    ENGINE_FIELDS(FieldItemsConfig, configs::ConfigBase, _fieldItems)
};

}  // namespace core
