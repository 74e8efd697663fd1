#pragma once

#include <memory>
#include <vector>

#include "ui/localization/localization_helper.h"

namespace localization {

/// The recipe of a text: getters whose results are joined, then replacements. It is evaluated each time it is shown,
/// and so follows the language. Copies share one recipe; the default value is no recipe at all.
///
///     LocaleData(TextId::DayLabelForDailyBonus).With("{value}", day)
class LocaleData final {
public:
    LocaleData() = default;
    explicit LocaleData(std::string_view textId);
    explicit LocaleData(TextGetter getter);
    explicit LocaleData(std::vector<TextGetter> getters);
    LocaleData(std::string_view textId, ReplaceFunc replace);
    LocaleData(std::string_view textId, std::vector<ReplaceFunc> replacers);
    /// The same text in every language.
    static LocaleData Constant(std::string text);

    explicit operator bool() const { return _recipe != nullptr; }

    /// These throw when there is no recipe.
    void AddReplacer(ReplaceFunc replace);
    LocaleData With(std::string placeholder, std::string value);
    LocaleData With(std::string placeholder, int value) { return With(std::move(placeholder), std::to_string(value)); }
    std::string GetLocalizedText() const;

private:
    struct Recipe;
    Recipe& Require() const;

    std::shared_ptr<Recipe> _recipe;
};

}  // namespace localization
