#pragma once

#include <string_view>

namespace localization {
enum class Language : int;
}

namespace helpers {

struct GDPRLocales {
    std::string_view Title;
    std::string_view Message;
    std::string_view Ok;
    std::string_view Privacy;
    std::string_view Terms;
};

/// The texts of the privacy notice. They are built in because it is shown before any language table has loaded.
struct GDPRHelper final {
    static GDPRLocales GetLocalizedGDPR(localization::Language currentLang);
};

}  // namespace helpers
