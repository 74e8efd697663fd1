#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace fsm {

/// Loads the texts of the player's language.
class LocalizationLoader final : public GameLoaderBase {
    Task<> LoadInternal() override;
};

}  // namespace fsm
