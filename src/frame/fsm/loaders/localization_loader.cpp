/*
 * Initializes the texts with the language kept in the progress, which must be loaded by then, or
 * `PlayerProgress()` throws.
 */
#include "frame/fsm/loaders/localization_loader.h"

#include "frame/game_session.h"
#include "progress/player_progress.h"
#include "ui/localization/localization_manager.h"

namespace fsm {

Task<> LocalizationLoader::LoadInternal() {
    return localization::LocalizationManager::Instance().Initialize(GameSession::PlayerProgress().Language());
}

}  // namespace fsm
