/*
 * Switches a piece of the interface on and off through its node's active flag, running the
 * matching hook only on a real change.
 */
#include "ui/ui_element.h"

#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "frame/services/log.h"

namespace ui {

using utils::Log;
using utils::LogTag;

ENGINE_REGISTER(UIElement)

engine::UiRect& UIElement::RectTransform() const {
    if (!_rectTransform) _rectTransform = Node().Get<engine::UiRect>();
    return *_rectTransform;
}

void UIElement::Show() {
    if (IsShown()) return;
    // The flag changes before the hook runs, here and in `Hide`, so `IsShown` already gives the
    // new state inside it.
    Node().SetActive(true);
    OnShow();
}

void UIElement::Hide() {
    if (!IsShown()) return;
    Node().SetActive(false);
    OnHide();
}

void UIElement::OnShow() {
    Log::Warning(LogTag::UiManager, "[UI REFAC] OnShow: {}", engine::FullNameOf(typeid(*this)));
}

void UIElement::OnHide() {
    Log::Warning(LogTag::UiManager, "[UI REFAC] OnHide: {}", engine::FullNameOf(typeid(*this)));
}

}  // namespace ui
