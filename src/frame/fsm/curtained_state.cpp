#include "frame/fsm/curtained_state.h"

#include "engine/assets/assets.h"
#include "frame/game_session.h"
#include "ui/ui_manager.h"
#include "ui/windows/curtain_ui.h"

namespace fsm {

Task<> CurtainedState::CloseCurtain() {
    const auto curtain = co_await GameSession::UiManager().GetOrCreateUiAsync<ui::CurtainUI>();
    co_await curtain->FadeIn();
}

Task<> CurtainedState::OpenCurtain() {
    const auto curtain = co_await GameSession::UiManager().GetUi<ui::CurtainUI>();
    co_await curtain->FadeOut();
    curtain->Hide();
}

// The scope closes first, so that the guards of its tasks still find the controller that they release.
void CurtainedState::DisposeLeftovers(const Ref<GameStateBase>& from) {
    if (!from) return;
    if (const auto visited = from.As<CurtainedState>()) visited->_visit.Close();
    if (const Ref<IDisposable> leftovers = from->GetDisposableUnderCurtain()) leftovers->Dispose();
}

Task<> CurtainedState::ReleaseUnusedAssets() {
    co_await engine::NextFrame();  // what was just destroyed lets go of its assets at the end of this one
    engine::Assets::UnloadUnused();
}

}  // namespace fsm
