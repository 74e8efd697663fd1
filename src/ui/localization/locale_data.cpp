/*
 * Keeps a text as functions to run later. Every constructor but the default ends in the one that
 * takes a list of getters and creates the shared recipe; replacers are added to it afterwards.
 * Reading the text runs the getters, then the replacers.
 */
#include "ui/localization/locale_data.h"

#include <stdexcept>

namespace localization {

struct LocaleData::Recipe {
    std::vector<TextGetter> GetTextFunctions;
    std::vector<ReplaceFunc> ReplaceFunctions;
};

LocaleData::LocaleData(std::vector<TextGetter> getters) : _recipe(std::make_shared<Recipe>()) {
    _recipe->GetTextFunctions = std::move(getters);
}

LocaleData::LocaleData(TextGetter getter) : LocaleData(std::vector<TextGetter>{std::move(getter)}) {}

LocaleData::LocaleData(std::string_view textId) : LocaleData(LocalizationHelper::GetText_Localized(textId)) {}

LocaleData::LocaleData(std::string_view textId, ReplaceFunc replace) : LocaleData(textId) {
    AddReplacer(std::move(replace));
}

LocaleData::LocaleData(std::string_view textId, std::vector<ReplaceFunc> replacers) : LocaleData(textId) {
    // Taking the whole list is fine here, as the recipe is new and has no replacers yet.
    _recipe->ReplaceFunctions = std::move(replacers);
}

LocaleData LocaleData::Constant(std::string text) {
    return LocaleData(LocalizationHelper::GetText_Const(std::move(text)));
}

void LocaleData::AddReplacer(ReplaceFunc replace) {
    // The recipe is shared, so the replacer also affects every copy made earlier.
    Require().ReplaceFunctions.push_back(std::move(replace));
}

LocaleData LocaleData::With(std::string placeholder, std::string value) {
    AddReplacer(LocalizationHelper::CreateReplaceFunc_Const(std::move(placeholder), std::move(value)));
    // The returned copy has the same recipe, which lets calls be chained; this object is changed
    // as well.
    return *this;
}

std::string LocaleData::GetLocalizedText() const {
    const Recipe& recipe = Require();
    std::string text;
    for (const TextGetter& getter : recipe.GetTextFunctions) text += getter();
    // Each replacer works on the result of the one before, so their order matters and a later one
    // can fill a placeholder that an earlier one put in.
    for (const ReplaceFunc& replace : recipe.ReplaceFunctions) text = replace(std::move(text));
    return text;
}

LocaleData::Recipe& LocaleData::Require() const {
    // A default-constructed value ends up here; test it with the bool conversion first.
    if (!_recipe) throw std::logic_error("The text has no recipe");
    return *_recipe;
}

}  // namespace localization
