/*
 * Brings popups in and out by playing a graph's state, or by fading, scaling or sliding the panel.
 * On the way in, each tweener also makes the popup interactable. Completion callbacks and returned
 * tasks are separate signals, and they need not finish together. Fading and scaling also drive the
 * veil, through the shared base class.
 */
#include "ui/tweeners/popup_tweeners.h"

#include "engine/animation/animation_set.h"
#include "engine/animation/state_graph.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/node_tweens.h"
#include "frame/configs/constants.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/services/log.h"
#include "frame/utils/ui_utils.h"
#include "ui/tweeners/ui_helper.h"
#include "ui/ui_base.h"

namespace ui {

using engine::Ease;
using engine::Tween;
using engine::UiGroup;

namespace {

constexpr Color NoVeil{0, 0, 0, 0};

/// The length of the first clip whose name contains the text.
std::optional<float> FindClipLength(const engine::StateGraph& animator, std::string_view name) {
    for (const engine::AnimationClip& clip : animator.Animations().Clips()) {
        if (clip.Name.find(name) != std::string::npos) return clip.Length;
    }
    return std::nullopt;
}

}  // namespace

PopupAnimationTweener::PopupAnimationTweener(Ref<UiBase> popup)
    : _animator(popup->Node().Get<engine::StateGraph>()), _popup(popup) {
    BelongTo(popup->Scope());
}

Task<> PopupAnimationTweener::TweenIn(Callback<> completed) {
    // Held in a field rather than in the lambda, so that Kill can drop it before the clip ends.
    _callback = std::move(completed);
    return Play(std::string(TweenInName), engine::Pinned(this, [this] {
                    if (_popup) _popup->SetInteractable(true);
                    // Empties the field before the call, so the callback cannot run twice and may
                    // itself store a new one.
                    std::exchange(_callback, nullptr)();
                }));
}

Task<> PopupAnimationTweener::Play(std::string state, Callback<> ended) {
    const std::optional<float> length = _animator ? FindClipLength(*_animator, state) : std::nullopt;
    // A popup without a graph passes quietly, while a graph that lacks the clip is logged. Either
    // way `ended` must run, or the popup would never become interactable.
    if (!length) {
        if (_animator) utils::Log::Error("No animation {}", state);
        ended();
        co_return;
    }
    _animator->Play(state);
    // The callback has a timer of its own and does not depend on anyone awaiting the task.
    helpers::GameLoopHelper::ExecuteAfter(*length, ended, {}, false);
    co_await engine::Delay(*length);
}

// The veil's colour is read from the member `_blackVeil`, which must therefore stay declared
// before `_veilColor`. It is captured here because the veil tweens later overwrite the image's
// colour.
PopupPanelTweener::PopupPanelTweener(const PopupParts& parts)
    : _popup(parts.Popup),
      _panelRoot(parts.PanelRoot),
      _duration(parts.Duration),
      _blackVeil(parts.BlackVeil),
      _veilColor(parts.TakeVeilColorFromImage && _blackVeil ? _blackVeil->Color()
                                                            : configs::Constants::BlackVeilColor) {
    BelongTo(_popup->Scope());
}

Tween PopupPanelTweener::DarkenVeil() const {
    // Starts from clear, whatever colour the image had.
    if (_blackVeil) _blackVeil->SetColor(NoVeil);
    return TweenVeil(_veilColor);
}

Tween PopupPanelTweener::ClearVeil() const {
    return TweenVeil(NoVeil);
}

Tween PopupPanelTweener::TweenVeil(Color color) const {
    return _blackVeil ? UIHelper::TweenUIElementColor(_blackVeil, color, _duration, 0, {}, Ease::Linear) : Tween();
}

Task<> PopupFadeTweener::TweenIn(Callback<> completed) {
    PanelGroup()->SetAlpha(0);
    co_await FadePanel(1);
    // The popup may be gone after the wait.
    if (!_popup) co_return;
    _popup->SetInteractable(true);
    completed();
    // Starts only once the panel is in, and is kept so that Kill can stop it. With a duration of
    // 0.3, `completed` runs after about 0.3 seconds, but the task takes another 0.3 of game time
    // for the veil.
    _tween = DarkenVeil();
    co_await engine::Delay(_duration);
}

Task<> PopupFadeTweener::TweenOut(Callback<> completed) {
    // Not awaited, so panel and veil fade side by side and the task waits for one duration, not
    // two.
    FadePanel(0).OnComplete(completed);
    _tween = ClearVeil();
    co_await engine::Delay(_duration);
}

Ref<UiGroup> PopupFadeTweener::PanelGroup() const {
    const auto group = _panelRoot->Node().Get<UiGroup>();
    // Adds a group only if the node has none, so later fades reuse it.
    return group ? group : _panelRoot->Node().Add<UiGroup>();
}

Tween PopupFadeTweener::FadePanel(float alpha) const {
    return engine::TweenValue(PanelGroup(), &UiGroup::Alpha, &UiGroup::SetAlpha, alpha, _duration).Unscaled();
}

Task<> PopupScaleTweener::TweenIn(Callback<> completed) {
    _panelRoot->Node().SetLocalScale(Vector3(0));
    // Blocks input until the panel has its full size.
    _popup->SetInteractable(false);
    DarkenVeil();
    co_await engine::TweenScale(_panelRoot->Node(), Vector3(1), _duration)
        .Eased(Ease::OutBack)
        .Unscaled()
        .OnComplete(completed);
    // Runs after `completed`, by which time the popup may be gone.
    if (_popup) _popup->SetInteractable(true);
}

Task<> PopupScaleTweener::TweenOut(Callback<> completed) {
    _popup->SetInteractable(false);
    ClearVeil();
    co_await engine::TweenScale(_panelRoot->Node(), Vector3(0), _duration).Unscaled().OnComplete(completed);
}

Task<> PopupSlideTweener::TweenIn(Callback<> completed) {
    // Puts the panel off screen before the slide starts. A direction that is no side throws here,
    // before any motion.
    _panelRoot->SetAnchoredPosition(Vector2(GetTweenPosition(_direction)));
    return Slide(Vector3(0), {_popup, [popup = _popup, completed] {
                                  popup->SetInteractable(true);
                                  completed();
                              }});
}

Task<> PopupSlideTweener::TweenOut(Callback<> completed) {
    return Slide(GetOutOfScreenTweenPosition(_direction), std::move(completed));
}

Task<> PopupSlideTweener::Slide(Vector3 to, Callback<> completed) {
    // `completed` is handed to the tween instead of following the await, so cancelling the token
    // ends only the wait.
    co_await UIHelper::TweenUIElementPosition2(_panelRoot->Node(), to, Ease::Linear, _duration, 0, completed)
        .Until(_cancellationToken.Token());
}

Vector3 PopupSlideTweener::GetTweenPosition(PopupTweenDirection direction) const {
    const auto at = [this](float x, float y) {
        return Vector3(utils::UIUtils::GetCanvasPositionPercent(*_popup->Canvas(), x, y), 0);
    };
    // Positions are fractions of the canvas with the centre at 0.5, so one whole screen away is
    // 0.5 - 1 = -0.5 or 0.5 + 1 = 1.5.
    switch (direction) {
        case PopupTweenDirection::Left:
            return at(-0.5f, 0.5f);
        case PopupTweenDirection::Right:
            return at(1.5f, 0.5f);
        case PopupTweenDirection::Up:
            return at(0.5f, 1.5f);
        case PopupTweenDirection::Down:
            return at(0.5f, -0.5f);
        default:
            throw std::logic_error("A popup cannot slide toward " + engine::EnumName(direction));
    }
}

}  // namespace ui
