/*
 * Supplies the texts of the privacy notice for a language, starting from a full English set and
 * overwriting entries for Russian.
 */
#include "frame/utils/gdpr_helper.h"

#include "frame/services/log.h"
#include "ui/localization/language.h"

namespace helpers {

using localization::Language;

GDPRLocales GDPRHelper::GetLocalizedGDPR(Language currentLang) {
    GDPRLocales texts{"Notice", "Press OK to accept the Terms of Use and Privacy Policy", "OK", "Privacy policy",
                      "Terms and conditions"};
    if (currentLang == Language::RU) {
        texts.Title = "Уведомление";
        texts.Message = "Нажмите \"ОК\", чтобы принять Условия использования и Политику конфиденциальности";
    } else if (currentLang != Language::EN) {
        // Any other language is logged and still gets the English set, so no text is left empty.
        utils::Log::Error("Uknown language for gdpr: {}", engine::EnumName(currentLang));
    }
    return texts;
}

}  // namespace helpers
