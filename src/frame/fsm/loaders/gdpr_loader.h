#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace fsm {

/// Asks for the player's consent, once.
class GDPRLoader final : public GameLoaderBase {
public:
    bool AffectsProgressBar() const override { return false; }

private:
    Task<> LoadInternal() override;

    bool _accepted = false;
};

}  // namespace fsm
