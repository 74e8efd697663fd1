#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace fsm {

/// Prepares the sounds, with the player's volume settings.
class SoundManagerLoader final : public GameLoaderBase {
    Task<> LoadInternal() override;
};

}  // namespace fsm
