#pragma once

#include "frame/fsm/loaders/game_loader_base.h"
#include "frame/fsm/loaders/player_progress_read_loader.h"

namespace fsm {

/// Hands the stored progress, or a new player's, to the session and brings it up to date.
class PlayerProgressApplyLoader final : public GameLoaderBase {
public:
    explicit PlayerProgressApplyLoader(Ref<PlayerProgressReadLoader> ppRead) : _ppRead(ppRead) {}

private:
    Task<> LoadInternal() override;

    Ref<PlayerProgressReadLoader> _ppRead;
};

}  // namespace fsm
