#pragma once

#include "frame/prelude.h"
#include "ui/localization/locale_data.h"
#include "ui/localization/text_id.h"

namespace engine {
class Label;
}
namespace events {
struct LanguageChangeAppliedEvent;
}

namespace ui {

/// Keeps the `Label` on its object showing a recipe, in whichever language is loaded. A fixed text needs no code:
/// content names its key in `_textId`.
class LocalizedText final : public Component {
public:
    void Initialize(std::string_view textId);
    void Initialize(localization::TextGetter getter);
    void Initialize(localization::LocaleData localeData);
    void InitializeConstant(std::string constantText);
    /// Changes the bound recipe itself, for all who hold it.
    void AddReplaceValue(std::string replacePattern, std::string value);

    bool IsInitilized() const { return static_cast<bool>(_localeData); }
    const std::string& TextId() const { return _textId; }
    engine::Label& TextComponent();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnEvent(const events::LanguageChangeAppliedEvent&) { Refresh(); }

private:
    void Bind(localization::LocaleData localeData);
    void Refresh();

    std::string _textId;
    Ref<engine::Label> _textComponent;
    localization::LocaleData _localeData;
    ENGINE_FIELDS(LocalizedText, Component, _textId)
};

}  // namespace ui
