#pragma once

#include "ui/ui_popup_base.h"

namespace ui {

class CommonMessageUI;

enum class ButtonColorId { Green, Red, Orange, Yellow, Blue, Purple };
ENGINE_ENUM(ButtonColorId, Green, Red, Orange, Yellow, Blue, Purple)

struct ButtonData final {
    /// A text id.
    std::string Label;
    engine::Callback<CommonMessageUI&> Callback;
};

class CommonMessageUIModel final : public UIModel {
public:
    using Buttons = OrderedMap<ButtonColorId, ButtonData>;

    CommonMessageUIModel(std::string titleText, localization::LocaleData mainText, Buttons callbacks,
                         Callback<CommonMessageUI&> onClose = {})
        : TitleText(std::move(titleText)),
          MainText(std::move(mainText)),
          OnClose(std::move(onClose)),
          _callbacks(std::move(callbacks)) {}

    const Buttons& Callbacks() const { return _callbacks; }

    /// A text id.
    std::string TitleText;
    localization::LocaleData MainText;
    /// Run by the close button and the veil. Without it there is no close button.
    Callback<CommonMessageUI&> OnClose;

private:
    Buttons _callbacks;
};

/// The button that the message box has for one colour.
class ColoredButton final {
public:
    ButtonColorId ColorId() const { return _colorId; }
    UniversalButton& Btn() const { return *_btn; }

private:
    ButtonColorId _colorId = ButtonColorId::Green;
    Ref<UniversalButton> _btn;
    ENGINE_RECORD(ColoredButton, _colorId, _btn)
};

/// A title, a text and up to one button of each colour. Closing it is up to the callbacks.
class CommonMessageUI final : public UIPopupBase {
    Task<> InitializeInternal() override;

    Ref<LocalizedText> _mainText;
    std::vector<ColoredButton> _btns;
    ENGINE_FIELDS(CommonMessageUI, UIPopupBase, _mainText, _btns)
};

}  // namespace ui
