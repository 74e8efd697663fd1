/*
 * Runs a tooltip through hidden, showing, shown and hiding, with a clip and a timed wait for each
 * move. ShowTooltip starts only from hidden and HideTooltip only from shown, so calls during a
 * move are dropped. Both moves take their token from one source, which Initialize and destruction
 * cancel.
 */
#include "ui/widgets/tooltip_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "engine/platform/input.h"

namespace ui {

ENGINE_REGISTER(TooltipPanel)

void TooltipPanel::Initialize() {
    // Cancelled first, so that a waiting move cannot change the state set below.
    _transition.Cancel();
    _state = State::HIDDEN;
    _canvasGroup->SetAlpha(0);
    Node().SetActive(false);
}

void TooltipPanel::ShowTooltip() {
    if (_state == State::HIDDEN) Appear(_transition.Renew()).Forget();
}

void TooltipPanel::HideTooltip() {
    if (_state == State::SHOWN) Vanish(_transition.Renew()).Forget();
}

void TooltipPanel::OnUpdate() {
    if (engine::Input::PointerPressed()) HideTooltip();
}

void TooltipPanel::OnDoDestroy() {
    _transition.Cancel();
}

Task<> TooltipPanel::Appear(CancellationToken token) {
    _state = State::SHOWING;
    Node().SetActive(true);
    _animation->Play(ShowAnimName);
    // Presses are ignored until this wait ends. With a clip of 0.5 s and the default settings, the
    // tooltip starts to hide by itself 3.5 s after it appeared.
    co_await engine::Delay(_animation->ClipLength(ShowAnimName) + _blockManualHideDuration, token);
    _state = State::SHOWN;
    co_await engine::Delay(_hideDelay, token);
    HideTooltip();
}

Task<> TooltipPanel::Vanish(CancellationToken token) {
    _state = State::HIDING;
    Node().SetActive(true);
    _animation->Play(HideAnimName);
    co_await engine::Delay(_animation->ClipLength(HideAnimName), token);
    _state = State::HIDDEN;
    Node().SetActive(false);
}

}  // namespace ui
