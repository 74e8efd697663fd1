#pragma once

#include <string>

#include "engine/core/fields.h"

namespace configs {

/// The base of assets that are themselves addressed by key, such as the text tables.
class CatalogAsset {
public:
    virtual ~CatalogAsset() = default;

    /// The last piece of the asset's key.
    std::string Name() const { return _reference.Key.substr(_reference.Key.rfind('/') + 1); }
    const engine::AssetKey& Reference() const { return _reference; }

private:
    engine::AssetKey _reference;
    ENGINE_RECORD(CatalogAsset, _reference)
};

}  // namespace configs
