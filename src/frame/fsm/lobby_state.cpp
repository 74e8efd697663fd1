/*
 * Runs a visit to the lobby with a controller that was passed in or is built during entry. Entry
 * starts the controller and exit stops it. It is still owned after exit, so that the next state
 * can dispose it under its own curtain.
 */
#include "frame/fsm/lobby_state.h"

#include "engine/core/register.h"
#include "engine/render/atlas_index.h"
#include "frame/configs/constants.h"
#include "frame/engine/asset_helper.h"
#include "lobby/lobby_core.h"

namespace fsm {

ENGINE_REGISTER(LobbyState, "FSM.LobbyState")

namespace {

/// Those of the tabs come when they are first opened.
constexpr std::string_view LobbyAtlases[] = {"Battle", "Icons", "Lobby", "Ui"};

}  // namespace

LobbyState::LobbyState() = default;

LobbyState::LobbyState(Owned<lobby::LobbyCore> core, TaskScope scope) : _core(std::move(core)) {
    _visit = scope;
}

Ref<IDisposable> LobbyState::GetDisposableUnderCurtain() const {
    return _core;
}

Task<> LobbyState::OnEnter(Ref<GameStateBase> from) {
    if (!_core) co_await LoadWithCurtain(from);
    engine::AtlasIndex::Baked().KeepOnly(LobbyAtlases);
    _core->Start();
}

Task<> LobbyState::LoadWithCurtain(Ref<GameStateBase> from) {
    co_await CloseCurtain();
    _visit = TaskScope::Open();
    co_await helpers::AssetHelper::LoadSceneAsync(std::string(configs::Constants::LobbySceneName));
    // The previous state is cleaned up only when the curtain hides it, and before unused assets
    // are released, so that what it was holding can be released too.
    DisposeLeftovers(from);
    co_await ReleaseUnusedAssets();
    _core = Make<lobby::LobbyCore>();
    co_await _core->Initialize();
    co_await OpenCurtain();
}

Task<> LobbyState::OnExit() {
    _core->Stop();
    co_return;
}

}  // namespace fsm
