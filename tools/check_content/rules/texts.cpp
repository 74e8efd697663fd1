// Every text that content or code names exists in every language, with the same placeholders.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "check.h"
#include "documents.h"
#include "engine/assets/load_asset.h"
#include "frame/configs/hero_bubbles_config.h"
#include "frame/configs/hero_config.h"
#include "frame/configs/items_config.h"
#include "frame/configs/level_config.h"
#include "skills/framework/skill_config_base.h"
#include "ui/localization/language.h"
#include "ui/localization/localization_data.h"
#include "ui/widgets/localized_text.h"
#include "ui/windows/curtain_ui.h"

namespace {

using localization::Language;
using Texts = std::map<std::string, std::string>;

// Collects what the first group of the pattern captures, so a pattern passed here must have one.
// The result is a set: order and repeats drop out, and "{a} {b}" equals "{b} {a} {a}".
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// The order decides which text wins when both tables have the key, because LoadTables keeps the
// first one it meets.
constexpr const char* Tables[] = {"Localizations", "Core/Localizations"};

/// A text and the table it comes from.
struct TableText {
    std::string Value;
    // The folder from Tables, kept so that a complaint can point to the file that needs the
    // change.
    std::string Table;
};

/// The texts of a language with their tables, as `LoadTexts` merges them.
std::map<std::string, TableText> LoadTables(std::string_view language) {
    std::map<std::string, TableText> texts;
    for (const char* folder : Tables) {
        const auto table =
            engine::LoadAsset<const localization::LocalizationData>(fmt::format("{}/{}", folder, language));
        for (const auto& [key, text] : table->Entries()) {
            // An empty text is treated as absent: it neither hides a text from the later table nor
            // satisfies a check. For a key already present, emplace changes nothing.
            if (!text.empty()) texts.emplace(key, TableText{text, folder});
        }
    }
    return texts;
}

/// Where a text of that table belongs in a language's file.
std::string PlaceIn(std::string_view table, std::string_view language) {
    return fmt::format("{}/{}.json: /_entries", table, language);
}

/// Both tables of a language as the game sees them: the client's text wins.
Texts LoadTexts(std::string_view language) {
    Texts texts;
    // LoadTables has settled which text wins, so keys no longer collide here.
    for (const auto& [key, text] : LoadTables(language)) texts.emplace(key, text.Value);
    return texts;
}

}  // namespace

CONTENT_RULE(LanguagesAgree) {
    const std::regex placeholder(R"((\{\w+\}))");
    const auto english = LoadTables("EN");
    for (const auto& language : engine::EnumEntries<Language>()) {
        const auto texts = LoadTables(language.Name);
        for (const auto& [key, text] : texts) {
            // A key that English lacks is reported against the English file, in the same table as
            // the translation, since that is where the entry is missing.
            content.Require(english.contains(key), PlaceIn(text.Table, "EN"), "no text \"{}\"", key);
        }
        for (const auto& [key, text] : english) {
            const auto found = texts.find(key);
            const std::string where = PlaceIn(text.Table, language.Name);
            content.Require(found != texts.end(), where, "no text \"{}\"", key);
            // The test for a missing text comes first. It keeps the end iterator from being
            // dereferenced and spares the translator a second complaint about the same key.
            content.Require(
                found == texts.end() || Matches(found->second.Value, placeholder) == Matches(text.Value, placeholder),
                where, "\"{}\" has other placeholders than in English", key);
        }
    }
}

CONTENT_RULE(ContentNamesKnownTexts) {
    const Texts texts = LoadTexts("EN");
    // An empty key means that no text is named, and passes. Asking English alone is enough,
    // because LanguagesAgree holds the other languages to the same keys.
    const auto require = [&](const std::string& where, const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            content.Require(key.empty() || texts.contains(key), where, "no text \"{}\"", key);
    };
    content.ForComponents<ui::LocalizedText>([&](const auto& where, auto& label) { require(where, {label.TextId()}); });
    content.ForComponents<ui::CurtainUI>([&](const auto& where, auto& curtain) { require(where, curtain.Hints()); });
    content.ForRecords<configs::ItemConfig>([&](const auto& where, auto& item) { require(where, {item.Name}); });
    content.ForRecords<configs::LevelTask>([&](const auto& where, auto& task) { require(where, {task.Name()}); });
    // The map and the result screen make this key up from the id.
    content.ForRecords<configs::LevelConfig>(
        [&](const auto& where, auto& level) { require(where, {fmt::format("level{}.name", level.Id())}); });
    content.ForRecords<core::SkillData>(
        [&](const auto& where, auto& skill) { require(where, {skill.Name(), skill.Description()}); });
    content.ForRecords<configs::HeroConfig>([&](const auto& where, auto& hero) {
        require(where, {hero.HeroName(), hero.ClassName(), hero.Description(), hero.UnlockRewardName()});
    });
    content.ForRecords<configs::HeroBubblesConfig::BaseBubbleSettings>(
        [&](const auto& where, auto& bubble) { require(where, bubble.TextIds); });
    for (const std::string& key : engine::Assets::Keys("Levels/")) {
        check::ForObjects(engine::Assets::Document(key), [&](const engine::Json& record) {
            const std::string_view type = check::TypeOf(record);
            if (type == "SetTitleAlert") require(key + ".json", {check::TextOf(record, "_title")});
            // Unlike _title, which is read from one type of record, TextIds is read from whatever
            // record has it.
            for (const engine::Json& line : check::ListOf(record, "TextIds")) require(key + ".json", {line.AsString()});
        });
    }
}

// Sees the members of `TextId`, constants named "...TextId", and literals handed straight to a text function.
CONTENT_RULE(CodeNamesKnownTexts) {
    // The key must be followed by a comma, semicolon or closing bracket. A literal that is the
    // first part of a longer expression, as in GetText("a" + b), is thus left out, since it is not
    // a whole key.
    const std::regex use(
        R"re((?:(?:LocaleData|GetText|GetText_Localized|SetLocalizedText|SetLabelTranslateKey|(?:Text|Label|Title|_text|_label|_title)->Initialize)[({]|TextId = )"([^"]+)"[,;)}])re");
    const std::regex member(R"re(= "([^"]+)";)re");
    const Texts texts = LoadTexts("EN");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HOLDOUT_SOURCE_FOLDER)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename();
        std::ifstream file(entry.path());
        // Lines are matched one at a time, so a call whose literal stands on the next line is not
        // seen.
        for (std::string line; std::getline(file, line);) {
            // Skips lines without a literal, preprocessor lines, and lines where a comment starts
            // before the first quote. Without a comment, find gives npos, which is never less than
            // the quote's position, so the line is kept.
            if (line.find('"') == std::string::npos || line.starts_with('#') || line.find("//") < line.find('"'))
                continue;
            // In text_id.h every assigned literal is a key, so the looser pattern is used there.
            // Elsewhere it would take any string constant for one.
            for (const std::string& key : Matches(line, name == "text_id.h" ? member : use)) {
                content.Require(texts.contains(key), name, "no text \"{}\"", key);
            }
        }
    }
}
