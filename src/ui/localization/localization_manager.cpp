/*
 * Answers text lookups from an ordered list of providers and reloads them together when the
 * language changes. `Initialize` must come first, for it creates the providers; until its task has
 * finished, lookups may find nothing and return their keys. A change reported by event takes the
 * same path through `SetLanguage` as the first load.
 */
#include "ui/localization/localization_manager.h"

#include "engine/core/services.h"
#include "engine/text/font.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/services/log.h"
#include "ui/localization/localization_provider.h"

namespace localization {

using events::GlobalEventManager;

LocalizationManager::LocalizationManager() {
    BelongTo(TaskScope::WholeRun());
    GlobalEventManager::Subscribe<events::LanguageChangedEvent>(*this);
}

LocalizationManager& LocalizationManager::Instance() {
    auto& instance = engine::Service<Owned<LocalizationManager>>();
    if (!instance) instance = Make<LocalizationManager>();
    return *instance;
}

Task<> LocalizationManager::Initialize(Language language) {
    // A number outside the enum has no name that parses back, so this round trip finds it.
    if (!engine::ParseEnum<Language>(engine::EnumName(language))) {
        utils::Log::Error("Unknown language {}, loading EN", static_cast<int>(language));
        language = Language::EN;
    }
    // Order is precedence: `GetText` takes the first hit, so a client text hides a core text with
    // the same key.
    _providers.emplace_back(Make<LocalizationProviderClient>());
    _providers.emplace_back(Make<LocalizationProviderCore>());
    for (const auto& provider : _providers) provider->BelongTo(Scope());
    return SetLanguage(language);
}

void LocalizationManager::Dispose() {
    GlobalEventManager::Unsubscribe(*this);
    _providers.clear();
    // Comes last, since it lets go of the manager that this method is running on.
    engine::Service<Owned<LocalizationManager>>().Reset();
}

std::string LocalizationManager::GetText(std::string_view key) const {
    std::string name(key);
    for (const auto& provider : _providers) {
        // An empty text counts as missing, so the core table can still fill in for an empty client
        // entry.
        if (const std::string* text = provider->GetText(name); text && !text->empty()) return *text;
    }
    engine::LogWarning("Localization not found for: {}", key);
    return name;
}

void LocalizationManager::PrepareGlyphs() const {
    for (const auto& provider : _providers) {
        for (const auto& [key, text] : provider->Texts()) {
            for (const engine::FontWeight weight : {engine::FontWeight::Regular, engine::FontWeight::Bold})
                engine::Font::Get(weight).Prepare(text);
        }
    }
}

void LocalizationManager::OnEvent(const events::LanguageChangedEvent& event) {
    // Nobody waits for this load; its end shows in `LanguageChangeAppliedEvent`.
    SetLanguage(event.Language).Forget();
}

Task<> LocalizationManager::SetLanguage(Language language) {
    std::vector<Task<>> loads;
    loads.reserve(_providers.size());
    for (const auto& provider : _providers) loads.push_back(provider->SetLanguage(language));
    co_await engine::WhenAll(std::move(loads));
    GlobalEventManager::Publish(events::LanguageChangeAppliedEvent{});
}

}  // namespace localization
