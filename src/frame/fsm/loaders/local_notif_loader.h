#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace fsm {

/// Starts the reminders, which need the texts.
class LocalNotifLoader final : public GameLoaderBase {
    Task<> LoadInternal() override;
};

}  // namespace fsm
