#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace fsm {

/// Opens the loading screen.
class CreateLoadingUILoader final : public GameLoaderBase {
public:
    bool AffectsProgressBar() const override { return false; }

private:
    Task<> LoadInternal() override;
};

}  // namespace fsm
