/*
 * Shows the consent popup in the system language, with texts from a helper instead of text ids.
 * Its two links open the addresses kept under settings keys and leave the popup as it is, so the
 * OK button is the one control here that accepts and closes it.
 */
#include "ui/windows/gdpr_ui.h"

#include "engine/application.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "frame/services/device_helper.h"
#include "frame/utils/gdpr_helper.h"

namespace ui {

using engine::Platform;

ENGINE_REGISTER(GDPRUI)

Task<> GDPRUI::InitializeInternal() {
    const helpers::GDPRLocales texts =
        helpers::GDPRHelper::GetLocalizedGDPR(helpers::LanguageUtils::GetSystemLanguage());
    _mainText->SetText(std::string(texts.Message));
    _topTitle->SetText(std::string(texts.Title));
    _okBtn->SetCallback({this, &GDPRUI::OnOkClick});
    _okBtnText->SetText(std::string(texts.Ok));
    _termsBtn->SetCallback({this, &GDPRUI::OnReadGDPRTermsClick});
    _termsText->SetText(std::string(texts.Terms));
    _policyBtn->SetCallback({this, &GDPRUI::OnReadGDPRPolicyClick});
    _policyText->SetText(std::string(texts.Privacy));
    return TweenInAsync();
}

void GDPRUI::OnOkClick() {
    // OnClose waits for the closing tween and runs before CloseUI, while the window still has its
    // model.
    TweenOut({this, [this] {
                  Model<GDPRModelUI>().OnClose();
                  CloseUI();
              }});
}

void GDPRUI::OnReadGDPRPolicyClick() {
    Platform::Browser().Open(Platform::Settings().Get("privacyUrl"));
}

void GDPRUI::OnReadGDPRTermsClick() {
    Platform::Browser().Open(Platform::Settings().Get("termsUrl"));
}

void GDPRUI::HandleDeviceExitButton() {
    engine::Application::Quit();
}

}  // namespace ui
