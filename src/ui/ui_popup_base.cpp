/*
 * Plays a popup's tweens in and out and ties them to showing, hiding and closing. Each tween
 * starts by switching input off and replacing the single `_popupTweener`, whose completion then
 * runs the caller's callback. With the direction `None` there is no tweener and the callback runs
 * at once. Closing goes through `CloseUI` as the callback of the tween out, so the screen is still
 * there while it moves.
 */
#include "ui/ui_popup_base.h"

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "ui/breadcrumbs.h"
#include "ui/sound/sound_manager.h"
#include "ui/tweeners/popup_tweeners.h"

namespace ui {

ENGINE_REGISTER(UIPopupBase)

namespace {

template <class T>
void FindUnlessSet(Ref<T>& part, const SceneObject& root, std::string_view path) {
    // Parts that the content has set win over the kit's default paths, and a path that is not
    // found leaves the part null.
    if (part) return;
    if (const auto node = root.Find(path)) part = node->Get<T>();
}

}  // namespace

void UIPopupBase::OnFieldsSet() {
    FindUnlessSet(_panelRoot, Node(), "Panel");
    FindUnlessSet(_closeBtn, Node(), "Panel/Close");
    FindUnlessSet(_blackVeil, Node(), "Veil");
    FindUnlessSet(_title, Node(), "Panel/Ribbon/Label");
}

void UIPopupBase::TweenIn(Callback<> callback) {
    Show();
    SetInteractable(false);
    ReplaceTweener(_tweenFrom, _tweenDuration);
    const Callback<> completed(this, [this, callback] {
        // The callback comes before the flag, so during the first tween in it still sees `Ready()`
        // as false.
        callback();
        _ready = true;
    });
    if (_popupTweener) {
        _popupTweener->TweenIn(completed).Forget();
    } else {
        SetInteractable(true);
        completed();
    }
    if (_sound) sound::SoundManager::Instance().Play(sound::SoundId::PopupOpen);
    Breadcrumbs::PopupOpened(Node().Name());
}

Task<> UIPopupBase::TweenInAsync(Callback<> callback) {
    // Shared with the callback, which may outlive this coroutine's frame.
    const auto done = std::make_shared<bool>(false);
    TweenIn(engine::Unowned([done, callback] {
        *done = true;
        callback();
    }));
    co_await engine::WaitUntil([&] { return *done || IsDestroyed(); });
    // Without a throw, a popup destroyed in mid-tween would let the awaiting code carry on with a
    // dead screen.
    if (IsDestroyed()) throw engine::Cancelled();
}

Task<> UIPopupBase::TweenOutAsync(Callback<> onClose) {
    SetInteractable(false);
    ReplaceTweener(_tweenTo, _tweenOutDuration);
    Breadcrumbs::PopupClosed(Node().Name());
    if (_popupTweener) {
        co_await _popupTweener->TweenOut(onClose);
    } else {
        onClose();
    }
}

void UIPopupBase::TweenOutAndHide() {
    if (IsShown()) TweenOut({this, &UIPopupBase::Hide});
}

Task<> UIPopupBase::TweenOutAndCloseAsync() {
    events::GlobalEventManager::Publish(events::UIClosingEvent{this});
    if (IsShown()) {
        co_await TweenOutAsync({this, &UIPopupBase::CloseUI});
    } else {
        // A hidden popup has nothing to animate, so it closes directly.
        CloseUI();
    }
}

void UIPopupBase::ReplaceTweener(PopupTweenDirection direction, float duration) {
    // Stops the previous tween first, so that two of them do not move the same panel when a popup
    // is closed while still opening.
    if (_popupTweener) _popupTweener->Kill();
    const PopupParts parts{this, _blackVeil ? _blackVeil->Image() : nullptr, _panelRoot, duration,
                           _takeVeilColorFromTemplate};
    switch (direction) {
        case PopupTweenDirection::None:
            _popupTweener = nullptr;
            break;
        case PopupTweenDirection::CustomAnimation:
            _popupTweener = Make<PopupAnimationTweener>(this);
            break;
        case PopupTweenDirection::Fade:
            _popupTweener = Make<PopupFadeTweener>(parts);
            break;
        case PopupTweenDirection::Scale:
            _popupTweener = Make<PopupScaleTweener>(parts);
            break;
        default:
            // The remaining directions are slides. The defaults, in from `Left` and out to
            // `Right`, both end up here.
            _popupTweener = Make<PopupSlideTweener>(parts, direction);
    }
}

}  // namespace ui
