#pragma once

#include <memory>
#include <string>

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

/// What every start does to the progress before anyone reads it. The session takes the stored document, repaired,
/// or when none was read a new one for `newUserId` with the starting state; either is then migrated to this client,
/// completed and stamped with this session.
void StartProgress(std::shared_ptr<pp::PlayerProgress> stored, const std::string& newUserId);

}  // namespace fsm
