#pragma once

#include "engine/tween/tween.h"
#include "frame/prelude.h"
#include "ui/tweeners/popup_tween_direction.h"

namespace engine {
class Image;
class StateGraph;
class UiGroup;
class UiRect;
}  // namespace engine

namespace ui {

class UiBase;

/// Moves a popup in or out, once, and runs `completed` when the motion ends. The motions use unscaled time.
class IPopupTweener {
public:
    virtual Task<> TweenIn(Callback<> completed) = 0;
    virtual Task<> TweenOut(Callback<> completed) = 0;
    /// The popup's next tween is about to start. The panel's motion still runs to its end.
    virtual void Kill() = 0;

protected:
    ~IPopupTweener() = default;
};

/// Plays a state of the popup's graph. Without the graph or the clip it completes at once.
class PopupAnimationTweener final : public Object, public IPopupTweener {
public:
    explicit PopupAnimationTweener(Ref<UiBase> popup);

    Task<> TweenIn(Callback<> completed) override;
    Task<> TweenOut(Callback<> completed) override { return Play(std::string(TweenOutName), std::move(completed)); }
    void Kill() override { _callback = nullptr; }

private:
    static constexpr std::string_view TweenInName = "tween_in";
    static constexpr std::string_view TweenOutName = "tween_out";

    Task<> Play(std::string state, Callback<> ended);

    Ref<engine::StateGraph> _animator;
    Ref<UiBase> _popup;
    Callback<> _callback;
};

/// The parts of a popup that a tweener moves. There may be no veil.
struct PopupParts {
    Ref<UiBase> Popup;
    Ref<engine::Image> BlackVeil;
    Ref<engine::UiRect> PanelRoot;
    float Duration = 0.f;
    bool TakeVeilColorFromImage = false;
};

/// What the tweeners that move the panel themselves have in common.
class PopupPanelTweener : public Object, public IPopupTweener {
public:
    explicit PopupPanelTweener(const PopupParts& parts);

protected:
    /// Both give no tween when there is no veil.
    engine::Tween DarkenVeil() const;
    engine::Tween ClearVeil() const;

    Ref<UiBase> _popup;
    Ref<engine::UiRect> _panelRoot;
    float _duration;

private:
    engine::Tween TweenVeil(Color color) const;

    Ref<engine::Image> _blackVeil;
    Color _veilColor;
};

/// Fades the panel in and then darkens the veil; fades both out together.
class PopupFadeTweener final : public PopupPanelTweener {
public:
    using PopupPanelTweener::PopupPanelTweener;

    Task<> TweenIn(Callback<> completed) override;
    Task<> TweenOut(Callback<> completed) override;
    void Kill() override { _tween.Kill(); }

private:
    Ref<engine::UiGroup> PanelGroup() const;
    engine::Tween FadePanel(float alpha) const;

    engine::Tween _tween;  // the veil's
};

/// Pops the panel up from nothing, overshooting a little.
class PopupScaleTweener final : public PopupPanelTweener {
public:
    using PopupPanelTweener::PopupPanelTweener;

    Task<> TweenIn(Callback<> completed) override;
    Task<> TweenOut(Callback<> completed) override;
    void Kill() override {}
};

/// Slides the panel from or to one side of the screen, and leaves the veil alone.
class PopupSlideTweener final : public PopupPanelTweener {
public:
    PopupSlideTweener(const PopupParts& parts, PopupTweenDirection direction)
        : PopupPanelTweener(parts), _direction(direction) {}

    Task<> TweenIn(Callback<> completed) override;
    Task<> TweenOut(Callback<> completed) override;
    /// Cancels whoever awaits the slide.
    void Kill() override { _cancellationToken.Cancel(); }

    /// One screen from the centre. Throws for a direction that is no side.
    Vector3 GetTweenPosition(PopupTweenDirection direction) const;
    Vector3 GetOutOfScreenTweenPosition(PopupTweenDirection direction) const { return GetTweenPosition(direction); }

private:
    Task<> Slide(Vector3 to, Callback<> completed);

    PopupTweenDirection _direction;
    CancellationSource _cancellationToken;
};

}  // namespace ui
