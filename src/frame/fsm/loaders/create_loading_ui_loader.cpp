/*
 * Finishes once the UI manager has the loading screen, so that later jobs can fetch it with
 * `GetUi`.
 */
#include "frame/fsm/loaders/create_loading_ui_loader.h"

#include "frame/game_session.h"
#include "ui/ui_manager.h"
#include "ui/windows/game_loading_ui.h"

namespace fsm {

Task<> CreateLoadingUILoader::LoadInternal() {
    co_await GameSession::UiManager().GetOrCreateUiAsync<ui::GameLoadingUI>();
}

}  // namespace fsm
