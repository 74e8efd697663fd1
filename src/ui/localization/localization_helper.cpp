/*
 * Builds small callables that yield a text or rewrite one, for callers that need the text later
 * than they set it up. The localized replacement is built on the localized getter, and both
 * replacement makers end in `PerformReplace`.
 */
#include "ui/localization/localization_helper.h"

#include "frame/utils/text_parsing.h"
#include "ui/localization/localization_manager.h"

namespace localization {

TextGetter LocalizationHelper::GetText_Localized(std::string_view textKey) {
    // The view is copied into a string, since the getter may run after the caller's buffer is
    // gone.
    return [key = std::string(textKey)] { return LocalizationManager::Instance().GetText(key); };
}

TextGetter LocalizationHelper::GetText_Const(std::string text) {
    return [text = std::move(text)] { return text; };
}

ReplaceFunc LocalizationHelper::CreateReplaceFunc_Localized(std::string substringToReplace, std::string_view textKey) {
    // `value` holds a getter, not a text, so a replacement made before a switch of language
    // inserts the new text afterwards.
    return [pattern = std::move(substringToReplace), value = GetText_Localized(textKey)](std::string text) {
        return PerformReplace(std::move(text), pattern, value());
    };
}

ReplaceFunc LocalizationHelper::CreateReplaceFunc_Const(std::string substringToReplace, std::string constText) {
    return [pattern = std::move(substringToReplace), value = std::move(constText)](std::string text) {
        return PerformReplace(std::move(text), pattern, value);
    };
}

std::string LocalizationHelper::PerformReplace(std::string originalText, std::string_view substringToReplace,
                                               std::string_view newValue) {
    return utils::ReplaceAll(originalText, substringToReplace, newValue);
}

}  // namespace localization
