/*
 * Runs start-up as a graph of loaders and then asks for the lobby. Entry creates the loaders,
 * links them by their parents, starts them together and waits for them all. Meanwhile each
 * completion comes back over the bus to `OnEvent`, which reports the step and publishes the new
 * share of the loading bar.
 */
#include "frame/fsm/game_loading_state.h"

#include "engine/application.h"
#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "frame/fsm/loaders/analytics_loader.h"
#include "frame/fsm/loaders/asset_catalogue_loader.h"
#include "frame/fsm/loaders/configs_loader.h"
#include "frame/fsm/loaders/create_loading_ui_loader.h"
#include "frame/fsm/loaders/gdpr_loader.h"
#include "frame/fsm/loaders/initial_lobby_loader.h"
#include "frame/fsm/loaders/local_notif_loader.h"
#include "frame/fsm/loaders/localization_loader.h"
#include "frame/fsm/loaders/player_progress_apply_loader.h"
#include "frame/fsm/loaders/player_progress_read_loader.h"
#include "frame/fsm/loaders/sound_manager_loader.h"
#include "frame/fsm/lobby_state.h"
#include "frame/game_session.h"
#include "services/analytics/analytics_helper.h"

namespace fsm {

ENGINE_REGISTER(GameLoadingState, "FSM.GameLoading.GameLoadingState")

GameLoadingState::GameLoadingState() {
    // Registered here but put on the bus by `Enter` before `OnEnter` runs, so no loader's
    // completion is missed.
    Handles<events::GameLoaderCompletedEvent>(*this);
}

template <class Loader, class... Args>
Ref<Loader> GameLoadingState::AddLoader(Args... args) {
    // The state owns the loader through `_loaders`; the returned reference serves to link it to
    // others.
    return _loaders.emplace_back(Make<Loader>(args...)).template As<Loader>();
}

Ref<InitialLobbyLoader> GameLoadingState::BuildGraph() {
    const auto analytics = AddLoader<AnalyticsLoader>();
    const auto catalogue = AddLoader<AssetCatalogueLoader>();
    const auto consent = AddLoader<GDPRLoader>();
    const auto screen = AddLoader<CreateLoadingUILoader>();
    const auto sound = AddLoader<SoundManagerLoader>();
    const auto read = AddLoader<PlayerProgressReadLoader>();
    // Gets the read loader itself as an argument, besides naming it as a parent below.
    const auto apply = AddLoader<PlayerProgressApplyLoader>(read);
    const auto texts = AddLoader<LocalizationLoader>();
    const auto reminders = AddLoader<LocalNotifLoader>();
    const auto configs = AddLoader<ConfigsLoader>();
    const auto lobby = AddLoader<InitialLobbyLoader>();

    catalogue->AddParent({analytics});
    screen->AddParent({catalogue});
    configs->AddParent({catalogue});
    consent->AddParent({screen});
    read->AddParent({screen});
    // The branches meet here: progress is applied after it has been read, the configs are loaded
    // and the consent step is done.
    apply->AddParent({read, configs, consent});
    sound->AddParent({apply});
    texts->AddParent({apply});
    reminders->AddParent({texts});
    // The lobby does not have sound or reminders as parents, but `OnEnter` still waits for both
    // before it leaves this state.
    lobby->AddParent({texts});
    return lobby;
}

Task<> GameLoadingState::OnEnter(Ref<GameStateBase>) {
    const Ref<InitialLobbyLoader> lobby = BuildGraph();
    std::vector<Task<>> loads;
    for (const auto& loader : _loaders) loads.push_back(loader->Load());
    try {
        co_await engine::WhenAll(std::move(loads));
    } catch (const std::exception& error) {
        engine::LogError("The game cannot start: {}", error.what());
        engine::Application::Quit(EXIT_FAILURE);
        co_return;
    }
    // Not awaited, because `FSM::SetState` refuses a change while the current state is still
    // entering, and this entry must return first.
    GameSession::SetState(Make<LobbyState>(lobby->TakeCore(), lobby->Visit()));
}

Task<> GameLoadingState::OnExit() {
    analytics::AnalyticsHelper::OnLoadingComplete();
    co_return;
}

void GameLoadingState::OnEvent(const events::GameLoaderCompletedEvent& event) {
    analytics::AnalyticsHelper::OnLoadingStepComplete(event.GameLoader->StepId());
    // Counted as floats so that the division keeps its fraction: 2 loaded out of 8 that count
    // gives 0.25. At least one loader must affect the bar.
    float loaded = 0.f, all = 0.f;
    for (const auto& loader : _loaders) {
        if (!loader->AffectsProgressBar()) continue;
        ++all;
        if (loader->IsLoaded()) ++loaded;
    }
    events::GlobalEventManager::Publish(events::GameLoadingProgressChanged{loaded / all});
}

}  // namespace fsm
