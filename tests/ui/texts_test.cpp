/*
 * Checks replacement inside texts, labels that follow the language, and how the client and core
 * tables are combined. Tests patch small tables before initialising the manager, then change the
 * language by publishing an event, and read texts by key or from a label.
 */
#include "engine/assets/assets.h"
#include "ui/widgets/localized_text.h"
#include "ui_test.h"

namespace {

using namespace localization;
using TextsTest = support::UiTest;

// Inserted text is not searched again, or the first case would never end. Matches do not overlap:
// in "aaa" the first two letters go and the single one left is no match.
TEST(TextReplacement, ReplacesEveryOccurrenceButNotInsideWhatItInserted) {
    EXPECT_EQ(LocalizationHelper::PerformReplace("{v}+{v}", "{v}", "<{v}>"), "<{v}>+<{v}>");
    EXPECT_EQ(LocalizationHelper::PerformReplace("aaa", "aa", ""), "a");
}

TEST_F(TextsTest, LabelsFollowTheLanguageWhileConstantsStay) {
    const auto fixed = Spawn(R"({"components": {"Label": {}, "LocalizedText": {"_textId": "yes"}}})");
    const auto bound = Spawn(R"({"components": {"Label": {}, "LocalizedText": {}}})")->Get<ui::LocalizedText>();
    const LocaleData recipe({LocalizationHelper::GetText_Const("yes "),
                             LocalizationHelper::GetText_Localized(TextId::DayLabelForDailyBonus)});
    bound->Initialize(recipe);
    bound->AddReplaceValue("{value}", "5");
    EXPECT_EQ(fixed->Get<engine::Label>()->Text(), "Yes");
    // The value was given to the label, yet it shows in the recipe too, so the two share their
    // replacements. After the switch only the localized part changes; the constant "yes " stays.
    EXPECT_EQ(recipe.GetLocalizedText(), "yes Day 5");

    SwitchTo(Language::RU);
    EXPECT_EQ(fixed->Get<engine::Label>()->Text(), "Да");
    EXPECT_EQ(bound->TextComponent().Text(), "yes День 5");

    // An empty recipe is reported as an error.
    bound->Initialize(LocaleData());
    EXPECT_EQ(TakeErrors("Localized Text not initialized: "), 1);
}

using TextTablesTest = support::EngineTest;

// Before initialisation a key stands for itself. Afterwards the client's text wins where it has
// one, and its blank entry falls back to the core table.
TEST_F(TextTablesTest, TheClientTableWinsAndAnUnknownLanguageStartsInEnglish) {
    engine::Assets::Patch("Localizations/EN", R"({"_entries": {"both": "client", "blank": ""}})");
    engine::Assets::Patch("Core/Localizations/EN", R"({"_entries": {"both": "core", "blank": "core"}})");
    LocalizationManager& texts = LocalizationManager::Instance();
    EXPECT_EQ(texts.GetText("both"), "both");

    Await(texts.Initialize(static_cast<Language>(2)));
    EXPECT_EQ(TakeErrors("Unknown language 2"), 1);
    EXPECT_EQ(texts.GetText("both"), "client");
    EXPECT_EQ(texts.GetText("blank"), "core");

    events::GlobalEventManager::Publish(events::LanguageChangedEvent{Language::RU});
    EXPECT_EQ(texts.GetText("both"), "client") << "a key that the new language lacks keeps its text";
}

TEST_F(TextTablesTest, ATableThatFailsToLoadAnnouncesNothingAndLeavesTheOtherAsItWas) {
    engine::Assets::Patch("Localizations/EN", R"({"_entries": {"client": "en", "core": ""}})");
    engine::Assets::Patch("Core/Localizations/EN", R"({"_entries": {"core": "en"}})");
    engine::Assets::Patch("Localizations/RU", R"({"_entries": {"client": "ru"}})");
    // The entries are a number here, so this table cannot load while the client's Russian one can.
    engine::Assets::Patch("Core/Localizations/RU", R"({"_entries": 5})");
    int applied = 0;
    const engine::Guard listening = events::GlobalEventManager::Listen<events::LanguageChangeAppliedEvent>(
        [&](const events::LanguageChangeAppliedEvent&) { ++applied; });
    LocalizationManager& texts = LocalizationManager::Instance();
    Await(texts.Initialize(Language::EN));
    events::GlobalEventManager::Publish(events::LanguageChangedEvent{Language::EN});
    Step(2);
    // One announcement comes from the initialisation and one from the event for the same language.
    EXPECT_EQ(applied, 2) << "the language already loaded is loaded again";

    events::GlobalEventManager::Publish(events::LanguageChangedEvent{Language::RU});
    Step(2);
    EXPECT_GE(TakeErrors("Core/Localizations/RU"), 1);
    // Still 2, as the failed change is not announced. The tables are applied separately: the
    // client's key is Russian by now, while the core's keeps its English text.
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(texts.GetText("client"), "ru");
    EXPECT_EQ(texts.GetText("core"), "en");
}

}  // namespace
