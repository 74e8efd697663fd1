/*
 * Binds a recipe for text to a label and writes its result again when the language changes. The
 * Initialize overloads end in Bind, which stores the recipe and calls Refresh. A key set in
 * content is bound on enabling, unless code has bound something first. Language events are
 * received only between OnEnabled and OnDisabled.
 */
#include "ui/widgets/localized_text.h"

#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/services/log.h"
#include "frame/utils/transform_extensions.h"

namespace ui {

using localization::LocaleData;

ENGINE_REGISTER(LocalizedText)

void LocalizedText::Initialize(std::string_view textId) {
    _textId = textId;
    Bind(LocaleData(_textId));
}

void LocalizedText::Initialize(localization::TextGetter getter) {
    Initialize(LocaleData(std::move(getter)));
}

void LocalizedText::Initialize(LocaleData localeData) {
    // The key would no longer describe what is shown, so TextId() is empty after this.
    _textId.clear();
    Bind(std::move(localeData));
}

void LocalizedText::InitializeConstant(std::string constantText) {
    Bind(LocaleData::Constant(std::move(constantText)));
}

void LocalizedText::AddReplaceValue(std::string replacePattern, std::string value) {
    // A key from content is bound on the first enabling, which an object that starts hidden has yet to see.
    if (!_localeData && !_textId.empty()) _localeData = LocaleData(_textId);
    _localeData.With(std::move(replacePattern), std::move(value));
    Refresh();
}

// The label is looked up on first use and kept, so text can be set before the object is ever
// enabled.
engine::Label& LocalizedText::TextComponent() {
    if (!_textComponent) _textComponent = utils::TransformExtensions::GetComponentSafe<engine::Label>(Node());
    return *_textComponent;
}

void LocalizedText::OnEnabled() {
    // A recipe bound by code before the first enabling wins over the key from content.
    if (!_localeData && !_textId.empty()) Bind(LocaleData(_textId));
    events::GlobalEventManager::Subscribe<events::LanguageChangeAppliedEvent>(*this);
}

void LocalizedText::OnDisabled() {
    events::GlobalEventManager::Unsubscribe(*this);
}

void LocalizedText::Bind(LocaleData localeData) {
    _localeData = std::move(localeData);
    Refresh();
}

// Without a recipe the label keeps its text and the object's path is logged.
void LocalizedText::Refresh() {
    if (_localeData) {
        TextComponent().SetText(_localeData.GetLocalizedText());
    } else {
        utils::Log::Error("Localized Text not initialized: {}", Node().Path());
    }
}

}  // namespace ui
