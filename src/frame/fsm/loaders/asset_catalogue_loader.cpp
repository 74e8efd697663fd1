/*
 * Returns the asset helper's own initialization task, so the job ends when that does.
 */
#include "frame/fsm/loaders/asset_catalogue_loader.h"

#include "frame/engine/asset_helper.h"

namespace fsm {

Task<> AssetCatalogueLoader::LoadInternal() {
    return helpers::AssetHelper::InitializeAsync();
}

}  // namespace fsm
