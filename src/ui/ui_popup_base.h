#pragma once

#include "engine/canvas/ui_rect.h"
#include "ui/tweeners/popup_tween_direction.h"
#include "ui/ui_base.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/universal_button.h"

namespace ui {

class IPopupTweener;

/// A screen whose panel tweens in and out over a veil, and takes no input meanwhile. In a template that extends
/// `Kit/Popup` the panel, close button, veil and title are found by themselves.
///
///     Task<> GiftUI::InitializeInternal() {
///         _amount->InitializeConstant(std::to_string(Model<GiftUIModel>().Amount));
///         co_await TweenInAsync();
///         _closeBtn->SetCallback({this, &GiftUI::TweenOutAndClose});
///     }
class UIPopupBase : public UiBase {
public:
    void TweenIn(Callback<> callback = {});
    Task<> TweenInAsync(Callback<> callback = {});
    void TweenOut(Callback<> onComplete) { TweenOutAsync(std::move(onComplete)).Forget(); }
    Task<> TweenOutAsync(Callback<> onClose = {});
    void TweenOutAndHide();
    void TweenOutAndClose() { TweenOutAndCloseAsync().Forget(); }
    Task<> TweenOutAndCloseAsync();
    void HandleDeviceExitButton() override { TweenOutAndClose(); }

    /// True from the end of the first tween in.
    bool Ready() const { return _ready; }
    Ref<engine::UiRect> Popup() const { return _panelRoot; }
    float TweenDuration() const { return _tweenDuration; }

    /// Fills the parts that content left unnamed from the kit's nodes.
    void OnFieldsSet();

protected:
    bool _sound = true;
    float _tweenDuration = 0.15f;
    float _tweenOutDuration = 0.15f;
    PopupTweenDirection _tweenFrom = PopupTweenDirection::Left;
    PopupTweenDirection _tweenTo = PopupTweenDirection::Right;
    Ref<engine::UiRect> _panelRoot;
    Ref<UniversalButton> _closeBtn;
    Ref<UniversalButton> _blackVeil;
    bool _takeVeilColorFromTemplate = false;
    Ref<LocalizedText> _title;

private:
    void ReplaceTweener(PopupTweenDirection direction, float duration);

    Owned<IPopupTweener> _popupTweener;
    bool _ready = false;
    ENGINE_FIELDS(UIPopupBase, UiBase, _sound, _tweenDuration, _tweenOutDuration, _tweenFrom, _tweenTo, _panelRoot,
                  _closeBtn, _blackVeil, _takeVeilColorFromTemplate, _title)
};

}  // namespace ui
