#pragma once

#include "frame/prelude.h"
#include "ui/localization/language.h"

namespace events {
struct LanguageChangedEvent;
}

namespace localization {

class LocalizationProviderBase;

/// Looks texts up by key in the client table, then in the core table. After each switch of language it publishes
/// `LanguageChangeAppliedEvent`.
class LocalizationManager final : public Object {
public:
    LocalizationManager();
    static LocalizationManager& Instance();

    /// A language that the game does not have is logged, and English is loaded in its place.
    Task<> Initialize(Language language);
    /// The next use of `Instance` gives a fresh manager.
    void Dispose();

    /// An unknown key is logged and stands in for its text.
    std::string GetText(std::string_view key) const;
    /// Renders the letters of every text in both weights, so that no window's first frame waits for them.
    void PrepareGlyphs() const;

    void OnEvent(const events::LanguageChangedEvent& event);

private:
    Task<> SetLanguage(Language language);

    std::vector<Owned<LocalizationProviderBase>> _providers;
};

}  // namespace localization
