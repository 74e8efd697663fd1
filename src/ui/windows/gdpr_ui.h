#pragma once

#include "ui/ui_popup_base.h"

namespace ui {

struct GDPRModelUI final : UIModel {
    explicit GDPRModelUI(Callback<> onClose) : OnClose(std::move(onClose)) {}

    /// Runs when the player has accepted.
    Callback<> OnClose;
};

/// Asks for consent to the privacy notice at the first start, before any text table is loaded.
class GDPRUI final : public UIPopupBase {
public:
    /// Quits: the game cannot be entered without consent.
    void HandleDeviceExitButton() override;

private:
    Task<> InitializeInternal() override;
    void OnOkClick();
    void OnReadGDPRPolicyClick();
    void OnReadGDPRTermsClick();

    Ref<engine::Label> _mainText;
    Ref<engine::Label> _topTitle;
    Ref<UniversalButton> _okBtn;
    Ref<engine::Label> _okBtnText;
    Ref<UniversalButton> _termsBtn;
    Ref<engine::Label> _termsText;
    Ref<UniversalButton> _policyBtn;
    Ref<engine::Label> _policyText;
    ENGINE_FIELDS(GDPRUI, UIPopupBase, _mainText, _topTitle, _okBtn, _okBtnText, _termsBtn, _termsText, _policyBtn,
                  _policyText)
};

}  // namespace ui
