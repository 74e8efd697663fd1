/*
 * Sets up a message box from its model: texts, an optional close action and the coloured buttons.
 * The model's actions take the window as their argument, so they are wrapped into plain callbacks
 * that pass it in.
 */
#include "ui/windows/common_message_ui.h"

#include "engine/core/register.h"

namespace ui {

ENGINE_REGISTER(CommonMessageUI)

Task<> CommonMessageUI::InitializeInternal() {
    const auto& model = Model<CommonMessageUIModel>();
    const auto withThis = [this](const Callback<CommonMessageUI&>& action) {
        return Callback<>(this, [this, action] { action(*this); });
    };

    if (model.OnClose) {
        _closeBtn->SetCallback(withThis(model.OnClose));
        _blackVeil->SetCallback(withThis(model.OnClose));
    } else {
        _closeBtn->Node().SetActive(false);
    }
    _title->Initialize(model.TitleText);
    _mainText->Initialize(model.MainText);

    // Hiding the whole set first leaves out the colours that the model does not name. A colour
    // without a button in this view is skipped silently.
    for (const ColoredButton& button : _btns) button.Btn().Node().SetActive(false);
    for (const auto& [color, data] : model.Callbacks()) {
        const auto button = std::ranges::find(_btns, color, &ColoredButton::ColorId);
        if (button == _btns.end()) continue;
        button->Btn().Node().SetActive(true);
        button->Btn().SetLocalizedText(data.Label);
        button->Btn().SetCallback(withThis(data.Callback));
    }
    return TweenInAsync();
}

}  // namespace ui
