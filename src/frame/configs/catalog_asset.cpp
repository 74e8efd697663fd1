/*
 * Registers the base type of key-addressed assets with the engine.
 */
#include "frame/configs/catalog_asset.h"

#include "engine/core/register.h"

namespace configs {

ENGINE_REGISTER(CatalogAsset)

}  // namespace configs
