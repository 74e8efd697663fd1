#pragma once

#include "frame/fsm/loaders/game_loader_base.h"

namespace pp {
class PlayerProgress;
}

namespace fsm {

/// Reads the stored progress on a worker thread. An empty file is a new player, as a missing one is. A file that cannot
/// be used is moved aside before a new player takes its place; if even that fails, loading fails rather than lose it.
class PlayerProgressReadLoader final : public GameLoaderBase {
public:
    /// Null for a new player.
    const std::shared_ptr<pp::PlayerProgress>& GetPlayerProgress() const { return _playerProgress; }

private:
    Task<> LoadInternal() override;

    std::shared_ptr<pp::PlayerProgress> _playerProgress;
};

}  // namespace fsm
