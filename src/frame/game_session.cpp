/*
 * Keeps the one session and routes the static calls to its parts. The constructor creates the
 * parts that need no loading; the start-up loaders then add analytics, the session tracker, the
 * progress and the managers that depend on it. General code gets the progress through a read
 * interface, and the writable document is given out only against a command.
 */
#include "frame/game_session.h"

#include "frame/configs/configs.h"
#include "frame/fsm/fsm.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "frame/services/local_notifications_manager.h"
#include "frame/services/remote_config_manager.h"
#include "frame/storage/player_progress_save_local_manager.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_manager.h"
#include "services/ads/rewarded_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/session_tracker_manager.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/ui_manager.h"

GameSession::GameSession() {
    // Set first, so that the parts created below can already reach the session. They can use only
    // the members assigned before them.
    _instance = this;
    _fsm = Make<fsm::FSM>();
    _configs = std::make_shared<configs::Configs>();
    _managers.Add(Make<managers::LobbyActionQueueManager>());
    _managers.Add(Make<ui::InternalInputBlockerManager>());
    _managers.Add(Make<managers::RemoteConfigManager>());
    _managers.Add(Make<managers::RewardedAdsManager>());
    _uiManager = Make<ui::UiManager>();
}

GameSession::~GameSession() = default;

void GameSession::Dispose() {
    // The state machine goes first, while the managers and screens that a state may use still
    // exist. The managers follow in the order they were added, and the screens go last.
    _fsm->Dispose();
    _managers.Dispose();
    _uiManager->Dispose();
}

bool GameSession::IsRunning() {
    return static_cast<bool>(_instance);
}

void GameSession::DisposeGS() {
    // The instance is cleared only after `Dispose` returns, so code that runs during the teardown
    // can still use the static functions. Without a session the call does nothing.
    if (_instance) _instance->Dispose();
    _instance = nullptr;
}

GameSession& GameSession::Instance() {
    return *_instance;
}

bool GameSession::HasPlayerProgress() {
    return IsRunning() && Instance()._playerProgress;
}

pp::IPlayerProgress& GameSession::PlayerProgress() {
    // The check covers both cases, no session and a session whose progress has not arrived, so
    // callers see the same error for either.
    if (!HasPlayerProgress()) throw std::logic_error("The player's progress is not loaded yet");
    return *Instance()._playerProgress;
}

pp::PlayerProgress& GameSession::GetPlayerProgress(const command_processor::BaseCommand* cmd) {
    // The command is only tested for null and not used further. It serves as a pass that callers
    // must present to get the writable document.
    if (!cmd) throw std::logic_error("PlayerProgress can be modified only from commands");
    return *Instance()._playerProgress;
}

configs::Configs& GameSession::Configs() {
    return *Instance()._configs;
}

ui::UiManager& GameSession::UiManager() {
    return *Instance()._uiManager;
}

void GameSession::SetState(Owned<fsm::GameStateBase> state) {
    // The task is not awaited, so the caller cannot tell from this call when the new state has
    // been entered.
    Instance()._fsm->SetState(std::move(state)).Forget();
}
Ref<fsm::GameStateBase> GameSession::State() {
    return Instance()._fsm->State();
}
void GameSession::Update() {
    Instance()._fsm->Update();
}
void GameSession::FixedUpdate() {
    Instance()._fsm->FixedUpdate();
}
void GameSession::LateUpdate() {
    Instance()._fsm->LateUpdate();
}

// The hub throws on a type it already holds, so this step and the ones below can each succeed only
// once per session.
void GameSession::OnAnalyticsLoaded(Owned<managers::AnalyticsManager> analyticsManager) {
    Instance()._managers.Add(std::move(analyticsManager));
}

void GameSession::CreateSessionTracker() {
    Instance()._managers.Add(Make<managers::SessionTrackerManager>());
}

void GameSession::OnPlayerProgressLoaded(std::shared_ptr<pp::PlayerProgress> playerProgress) {
    // The session keeps its copy of the pointer before the parameter is moved from on the next
    // line. The save manager is thus given the same document that commands change.
    Instance()._playerProgress = playerProgress;
    Instance()._managers.Add(Make<managers::PlayerProgressSaveLocalManager>(std::move(playerProgress)));
}

void GameSession::InitializeManagersWithPPDependency() {
    // The apply loader calls this after its commands, so both managers are created with repaired
    // and migrated progress in place.
    Instance()._managers.Add(Make<lobby::TutorialManager>());
    Instance()._managers.Add(Make<managers::QuestManager>());
}

void GameSession::SetLocalNotificationManager(Owned<managers::LocalNotificationsManager> manager) {
    Instance()._managers.Add(std::move(manager));
}
