#pragma once

#include "ui/ui_base.h"
#include "ui/widgets/progress_bar.h"

namespace events {
struct GameLoadingProgressChanged;
}

namespace ui {

/// Marks the picture in the first scene that stands in for the loading screen until that is there.
class GameLoadingFake final : public Component {
    ENGINE_FIELDS(GameLoadingFake, Component)
};

/// Stands over the start-up, with a bar that follows the loaders.
class GameLoadingUI final : public UiBase {
public:
    GameLoadingUI();

    void OnEvent(const events::GameLoadingProgressChanged& event);

    Ref<ProgressBarSliced> ProgressBar;

private:
    Task<> InitializeInternal() override;

    Ref<SceneObject> _resetPP;
    Ref<SceneObject> _gameVersionText;
    ENGINE_FIELDS(GameLoadingUI, UiBase, ProgressBar, _resetPP, _gameVersionText)
};

}  // namespace ui
