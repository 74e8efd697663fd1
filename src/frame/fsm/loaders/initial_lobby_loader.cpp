/*
 * Opens a task scope, loads the lobby scene and builds its controller, then closes the loading
 * screen when the progress bar has stopped moving. Controller and scope stay in the loader until
 * the lobby state is given them.
 */
#include "frame/fsm/loaders/initial_lobby_loader.h"

#include "frame/configs/constants.h"
#include "frame/engine/asset_helper.h"
#include "frame/game_session.h"
#include "lobby/lobby_core.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"
#include "ui/windows/game_loading_ui.h"

namespace fsm {

Task<> InitialLobbyLoader::LoadInternal() {
    _visit = TaskScope::Open();
    co_await helpers::AssetHelper::LoadSceneAsync(std::string(configs::Constants::LobbySceneName));
    _core = Make<lobby::LobbyCore>();
    co_await _core->Initialize();

    const auto screen = co_await GameSession::UiManager().GetUi<ui::GameLoadingUI>();
    co_await engine::WaitUntil([&] { return screen->ProgressBar->LerpComplete(); });
    screen->CloseUI();
}

}  // namespace fsm
