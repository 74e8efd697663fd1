#pragma once

#include "ui/ui_element.h"

namespace engine {
class ClipPlayer;
class UiGroup;
}  // namespace engine

namespace ui {

/// A note that pops up and goes away at the next press anywhere, or by itself. `Kit/Tooltip` is one.
class TooltipPanel final : public UIElement {
public:
    enum class State { SHOWN, HIDDEN, SHOWING, HIDING };

    /// Hides it at once, whatever it was doing.
    void Initialize();
    /// Each does nothing while the tooltip is already there or on the move.
    void ShowTooltip();
    void HideTooltip();

    void OnUpdate() override;

private:
    static constexpr std::string_view ShowAnimName = "Show";
    static constexpr std::string_view HideAnimName = "Hide";

    void OnDoDestroy() override;
    Task<> Appear(CancellationToken token);
    Task<> Vanish(CancellationToken token);

    Ref<engine::UiGroup> _canvasGroup;
    Ref<engine::ClipPlayer> _animation;
    float _hideDelay = 3.f;
    float _blockManualHideDuration = 0.f;
    State _state = State::HIDDEN;
    CancellationSource _transition;
    ENGINE_FIELDS(TooltipPanel, UIElement, _canvasGroup, _animation, _hideDelay, _blockManualHideDuration)
};

}  // namespace ui
