/*
 * Connects the widgets of the developer's rows to their callbacks. Text rows pass what is typed at
 * the moment of the click, and the typed wrappers in the header convert it before the caller's
 * action runs. The list row passes the selected text as it is.
 */
#include "ui/developer/cheat_rows.h"

#include "engine/canvas/drop_list.h"
#include "engine/canvas/label.h"
#include "engine/canvas/text_field.h"
#include "engine/core/register.h"
#include "ui/widgets/universal_button.h"

namespace ui {

ENGINE_REGISTER(CheatBtn)
ENGINE_REGISTER(CheatInputRow)
ENGINE_REGISTER(Cheat1Btn1Input)
ENGINE_REGISTER(Cheat2Btn1Input)
ENGINE_REGISTER(Cheat2Btn1Dropdown)

void CheatBtn::Initialize(std::string label, Callback<> action) {
    _btn->SetLabel(std::move(label));
    _btn->SetCallback(std::move(action));
}

void CheatInputRow::Show(std::string title, std::string text, Getter getterCurrentVal) {
    _title->SetText(std::move(title));
    _input->SetText(std::move(text));
    // Stored before the refresh, which reads the value through it.
    _getterCurrentVal = std::move(getterCurrentVal);
    RefreshCurrentValue();
}

void CheatInputRow::WireText(UniversalButton& button, std::string label, Callback<std::string> action) {
    button.SetLabel(std::move(label));
    const auto click = [this, action = std::move(action)] {
        // The label is refreshed after the action, so it shows the new value. Text that cannot be
        // converted throws inside the action, and then the refresh does not happen.
        action(_input->Text());
        RefreshCurrentValue();
    };
    button.SetCallback({this, click});
}

void CheatInputRow::RefreshCurrentValue() {
    _currentVal->Node().SetActive(static_cast<bool>(_getterCurrentVal));
    _currentVal->SetText(_getterCurrentVal());
}

void Cheat2Btn1Dropdown::Initialize(std::string title, std::string btn1label, std::string btn2label,
                                    const std::vector<std::string>& enumValues, Callback<std::string> action1,
                                    Callback<std::string> action2) {
    _title->SetText(std::move(title));
    for (const std::string& value : enumValues) _input->AddOption(value);
    Wire(*_btn1, std::move(btn1label), std::move(action1));
    Wire(*_btn2, std::move(btn2label), std::move(action2));
}

void Cheat2Btn1Dropdown::Wire(UniversalButton& button, std::string label, Callback<std::string> action) {
    button.SetLabel(std::move(label));
    // The selection is read on the click, not when the button is wired, so both buttons act on the
    // current choice.
    button.SetCallback({this, [this, action = std::move(action)] { action(_input->SelectedText()); }});
}

}  // namespace ui
