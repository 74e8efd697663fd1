#include "lobby/try_show_idle_welcome_action.h"

#include "frame/game_session.h"
#include "idle/popups/idle_welcome_ui.h"
#include "lobby/lobby_main_ui.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/ui_manager.h"

namespace lobby {

Task<> TryShowIdleWelcomeAction::DoExecute() {
    _cmd.Execute();
    // Otherwise the player could start a level, and the popup would open over it.
    Guard blocked = ui::InternalInputBlockerManager::Block();
    co_await engine::Delay(0.5f, Token());
    blocked.Release();

    co_await ShowUntilClosed<idle::IdleWelcomeUI>();

    const Ref<LobbyMainUI> main = co_await GameSession::UiManager().GetUi<LobbyMainUI>().Until(Token());
    co_await main->ShowIdleTab().Until(Token());
}

}  // namespace lobby
