/*
 * Starts the loading screen with an empty bar, then moves the bar with the progress events that
 * the constructor subscribes to.
 */
#include "ui/windows/game_loading_ui.h"

#include "engine/core/register.h"
#include "engine/scene/scene.h"
#include "frame/events/common_events.h"

namespace ui {

ENGINE_REGISTER(GameLoadingFake)
ENGINE_REGISTER(GameLoadingUI)

GameLoadingUI::GameLoadingUI() {
    Handles<events::GameLoadingProgressChanged>(*this);
}

Task<> GameLoadingUI::InitializeInternal() {
    ProgressBar->SetProgress(0);
    ProgressBar->Initialize(true);
    // Either control may be unset in the layout, hence the test.
    for (const auto& developerControl : {_resetPP, _gameVersionText}) {
        if (developerControl) developerControl->SetActive(false);
    }
    if (const auto fake = engine::Scene::FindFirst<GameLoadingFake>()) fake->Node().SetActive(false);
    return {};
}

void GameLoadingUI::OnEvent(const events::GameLoadingProgressChanged& event) {
    ProgressBar->SetProgress(event.Val);
}

}  // namespace ui
