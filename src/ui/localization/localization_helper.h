#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace localization {

/// Both outlive whoever made them, so they capture only values and `Ref`s.
using TextGetter = std::function<std::string()>;
using ReplaceFunc = std::function<std::string(std::string)>;

/// Makes the pieces of a `LocaleData`. The localized ones look their key up each time they are called.
struct LocalizationHelper final {
    static TextGetter GetText_Localized(std::string_view textKey);
    static TextGetter GetText_Const(std::string text);
    static ReplaceFunc CreateReplaceFunc_Localized(std::string substringToReplace, std::string_view textKey);
    static ReplaceFunc CreateReplaceFunc_Const(std::string substringToReplace, std::string constText);
    /// Replaces every occurrence; inserted text is not searched again.
    static std::string PerformReplace(std::string originalText, std::string_view substringToReplace,
                                      std::string_view newValue);
};

}  // namespace localization
