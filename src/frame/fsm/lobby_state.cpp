#include "frame/fsm/lobby_state.h"

#include "engine/core/register.h"
#include "frame/configs/constants.h"
#include "frame/engine/asset_helper.h"
#include "lobby/lobby_core.h"

namespace fsm {

ENGINE_REGISTER(LobbyState, "FSM.LobbyState")

LobbyState::LobbyState() = default;

LobbyState::LobbyState(Owned<lobby::LobbyCore> core, TaskScope scope) : _core(std::move(core)) {
    _visit = scope;
}

Ref<IDisposable> LobbyState::GetDisposableUnderCurtain() const {
    return _core;
}

Task<> LobbyState::OnEnter(Ref<GameStateBase> from) {
    if (!_core) co_await LoadWithCurtain(from);
    _core->Start();
}

Task<> LobbyState::LoadWithCurtain(Ref<GameStateBase> from) {
    co_await CloseCurtain();
    _visit = TaskScope::Open();
    co_await helpers::AssetHelper::LoadSceneAsync(std::string(configs::Constants::LobbySceneName));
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
