#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace fsm {

/// Finds out what content there is.
class AssetCatalogueLoader final : public GameLoaderBase {
public:
    bool AffectsProgressBar() const override { return false; }

private:
    Task<> LoadInternal() override;
};

}  // namespace fsm
