#pragma once

#include <fmt/format.h>

#include "frame/prelude.h"
#include "frame/utils/text_parsing.h"

namespace engine {
class DropList;
class Label;
class TextField;
}  // namespace engine

// The rows that a developer's panel is put together from. Their templates are under `Developer/`.
namespace ui {

class UniversalButton;

/// A lone button.
class CheatBtn final : public Component {
public:
    void Initialize(std::string label, Callback<> action);

private:
    Ref<UniversalButton> _btn;
    ENGINE_FIELDS(CheatBtn, Component, _btn)
};

/// What the rows with a text field share: their buttons act on the typed value, and a label reports the outcome.
class CheatInputRow : public Component {
public:
    using Getter = engine::Function<std::string()>;

    /// Throws `std::invalid_argument` for a text that is no `T`.
    template <class T>
    static T GetValue(const std::string& value) {
        std::optional<T> parsed;
        if constexpr (std::same_as<T, std::string>) {
            parsed = value;
        } else if constexpr (std::same_as<T, bool>) {
            parsed = utils::ParseBool(value);
        } else {
            parsed = utils::ParseNumber<T>(value);
        }
        if (!parsed) throw std::invalid_argument(fmt::format("\"{}\" is not a value of this row", value));
        return *parsed;
    }

protected:
    /// Without a getter the current value is hidden.
    void Show(std::string title, std::string text, Getter getterCurrentVal);

    template <class T>
    void Wire(UniversalButton& button, std::string label, Callback<T> action) {
        WireText(button, std::move(label), {this, [action](const std::string& text) { action(GetValue<T>(text)); }});
    }

private:
    void WireText(UniversalButton& button, std::string label, Callback<std::string> action);
    void RefreshCurrentValue();

    Ref<engine::TextField> _input;
    Ref<engine::Label> _title;
    Ref<engine::Label> _currentVal;
    Getter _getterCurrentVal;
    ENGINE_FIELDS(CheatInputRow, Component, _input, _title, _currentVal)
};

/// A text field and one button.
class Cheat1Btn1Input final : public CheatInputRow {
public:
    template <class T>
    void Initialize(std::string title, std::string btn1label, Callback<T> action1, const T& defaultVal,
                    Getter getterCurrentVal) {
        Wire(*_btn1, std::move(btn1label), std::move(action1));
        Show(std::move(title), fmt::to_string(defaultVal), std::move(getterCurrentVal));
    }

private:
    Ref<UniversalButton> _btn1;
    ENGINE_FIELDS(Cheat1Btn1Input, CheatInputRow, _btn1)
};

/// A text field that two buttons read.
class Cheat2Btn1Input final : public CheatInputRow {
public:
    template <class T>
    void Initialize(std::string title, std::string btn1label, std::string btn2label, Callback<T> action1,
                    Callback<T> action2, const T& defaultVal, Getter getterCurrentVal) {
        Wire(*_btn1, std::move(btn1label), std::move(action1));
        Wire(*_btn2, std::move(btn2label), std::move(action2));
        Show(std::move(title), fmt::to_string(defaultVal), std::move(getterCurrentVal));
    }

private:
    Ref<UniversalButton> _btn1;
    Ref<UniversalButton> _btn2;
    ENGINE_FIELDS(Cheat2Btn1Input, CheatInputRow, _btn1, _btn2)
};

/// A list whose chosen text two buttons act on.
class Cheat2Btn1Dropdown final : public Component {
public:
    /// The values join those that the list has already.
    void Initialize(std::string title, std::string btn1label, std::string btn2label,
                    const std::vector<std::string>& enumValues, Callback<std::string> action1,
                    Callback<std::string> action2);

private:
    void Wire(UniversalButton& button, std::string label, Callback<std::string> action);

    Ref<UniversalButton> _btn1;
    Ref<UniversalButton> _btn2;
    Ref<engine::DropList> _input;
    Ref<engine::Label> _title;
    ENGINE_FIELDS(Cheat2Btn1Dropdown, Component, _btn1, _btn2, _input, _title)
};

}  // namespace ui
