#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace fsm {

/// Starts analytics first, so that every later job can be reported.
class AnalyticsLoader final : public GameLoaderBase {
public:
    bool AffectsProgressBar() const override { return false; }

private:
    Task<> LoadInternal() override;
};

}  // namespace fsm
