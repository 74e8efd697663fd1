#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace fsm {

/// Loads the game-design data.
class ConfigsLoader final : public GameLoaderBase {
    Task<> LoadInternal() override;
};

}  // namespace fsm
