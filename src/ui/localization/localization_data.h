#pragma once

#include <span>
#include <string>

#include "engine/core/ordered_map.h"
#include "frame/configs/catalog_asset.h"

namespace localization {

/// The texts of one language, by their keys.
class LocalizationData final : public configs::CatalogAsset {
public:
    struct Entry {
        std::string TextKey;
        std::string Text;
    };

    const engine::OrderedMap<std::string, std::string>& Entries() const { return _entries; }
    /// Of two entries with one key the later wins.
    void SetEntries(std::span<const Entry> entries);

private:
    engine::OrderedMap<std::string, std::string> _entries;
    ENGINE_FIELDS(LocalizationData, configs::CatalogAsset, _entries)
};

}  // namespace localization
