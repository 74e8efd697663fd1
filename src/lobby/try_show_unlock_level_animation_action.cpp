/*
 * Plays the passage from a won level to the next with input blocked throughout, each step waiting
 * for the one before: completion, travel, unlock, zoom in.
 */
#include "lobby/try_show_unlock_level_animation_action.h"

#include "frame/game_session.h"
#include "lobby/map/level_map_ui.h"
#include "lobby/map/saga_map_controller.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/ui_manager.h"

namespace lobby {

Task<> TryShowUnlockLevelAnimationAction::DoExecute() {
    constexpr float Pause = 0.5f;
    const Guard blocked = ui::InternalInputBlockerManager::Block();
    co_await engine::Delay(Pause, Token());

    const Ref<LevelMapUI> map = co_await GameSession::UiManager().GetUi<LevelMapUI>().Until(Token());
    const Ref<SagaMapController> controller = map->MapController();
    const int index = controller->GetLevelIndex(_levelId);
    // For the first level this asks for index -1, which gives that level's place and the id -1.
    const SagaLevelWrapper previous = controller->GetLevelByIndex(index - 1);
    const SagaLevelWrapper level = controller->GetLevelByIndex(index);

    co_await map->AnimateCompleteLevel(previous).Until(Token());
    co_await map->MoveToLevelId(level).Until(Token());
    co_await map->AnimateUnlock(level).Until(Token());
    co_await map->ZoomToLevel(level, true).Until(Token());
    co_await engine::Delay(Pause, Token());
    // Comes last, so that a run cancelled halfway does not count as shown.
    _cmd.Execute();
}

}  // namespace lobby
