/*
 * Opens the lobby's main screen, queues the claims, animations and windows that follow it, and
 * closes the screen again on Dispose. Initialize gives the visit a new cancellation source and
 * Dispose cancels it, so a token from Cts is good for one visit.
 */
#include "lobby/lobby_core.h"

#include "engine/core/services.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "lobby/lobby_main_ui.h"
#include "lobby/map/map_progress.h"
#include "lobby/try_claim_level_task_queue_action.h"
#include "lobby/try_show_idle_welcome_action.h"
#include "lobby/try_show_unlock_level_animation_action.h"
#include "progress/daily_bonus/daily_bonus_action.h"
#include "ui/ui_manager.h"

namespace lobby {

using events::GlobalEventManager;

namespace {

CancellationSource& VisitCancellation() {
    struct Visit {
        CancellationSource Source;
    };
    return engine::Service<Visit>().Source;
}

}  // namespace

CancellationToken LobbyCore::Cts() {
    return VisitCancellation().Token();
}

Task<> LobbyCore::Initialize() {
    // Comes first, since the source cancelled by the last visit would hand out cancelled tokens
    // while the screen is being made.
    VisitCancellation() = CancellationSource();
    _ui = co_await GameSession::UiManager().GetOrCreateUiAsync<LobbyMainUI>();
    // Subscribed only after the wait, because OnEvent uses _ui without a null check.
    GlobalEventManager::Subscribe<events::OpenBankEvent>(*this);
    QueueActions();
}

void LobbyCore::Dispose() {
    GlobalEventManager::Unsubscribe(*this);
    VisitCancellation().Cancel();
    if (_ui) _ui->CloseUI();
}

void LobbyCore::OnEvent(const events::OpenBankEvent& event) {
    _ui->OpenBank(event.Source, event.GroupId);
}

void LobbyCore::QueueActions() {
    auto& queue = GameSession::GetManager<managers::LobbyActionQueueManager>();
    const int level = MapProgress::CurrentLevelId();
    // The previous level and the current one are queued without asking for an unclaimed task,
    // ahead of the rest. At level 5 that gives 4, 5, then perhaps 2 if it has one, then the unlock
    // animation for 5.
    queue.AddAction(Make<TryClaimLevelTaskQueueAction>(level - 1));
    queue.AddAction(Make<TryClaimLevelTaskQueueAction>(level));
    // Replaying an older level can complete its tasks too.
    for (const int other : GameSession::Configs().AllLevelsConfig().GetAllLevelIds()) {
        if (other != level - 1 && other != level && MapProgress::HasUnclaimedTask(other)) {
            queue.AddAction(Make<TryClaimLevelTaskQueueAction>(other));
        }
    }
    queue.AddAction(Make<TryShowUnlockLevelAnimationAction>(level));
    queue.AddAction(Make<TryShowIdleWelcomeAction>());
    queue.AddAction(Make<DailyBonusAction>());
}

}  // namespace lobby
