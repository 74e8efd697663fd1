/*
 * Runs the content checker on an overlay folder that holds a single faulty file, and expects exit
 * code 1 and a complaint with the file, the JSON path and the reason. Every fault gets a fresh
 * folder and a run of its own, so that no complaint can come from an earlier case.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/build_info.h"
#include "support/run_program.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

/// The English table with one text that no other language has.
std::string EnglishWithAnExtraText() {
    const fs::path table = fs::path(engine::build_info::ContentFolder) / "Localizations/EN.json";
    std::ifstream file(table);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::string entries = R"("_entries": {)";
    // The new entry goes in right behind the opening brace. It ends in a comma, so at least one
    // entry must follow it, and the table must contain the searched text with exactly this
    // spacing.
    text.insert(text.find(entries) + entries.size(), R"("only.english": "Only here",)");
    return text;
}

TEST(ContentCheckerTest, NamesTheFileAndThePlaceOfEachFault) {
    // Each row holds the file key, its content and the expected complaint. In the last row the
    // file with the change is EN, but the complaint names RU, which lacks the added text.
    const std::tuple<std::string, std::string, std::string> faults[] = {
        {"Faulty", R"({"children": {"Title": {"components": {"Label": {"_txt": "x"}}}}})",
         "Faulty.json: /children/Title/components/Label/_txt: Label has no such field"},
        {"Faulty", R"({"children": {"Odd": {"components": {"Lable": {}}}}})",
         R"(Faulty.json: /children/Odd/components/Lable: no type "Lable")"},
        {"Faulty", R"({"children": {"Pic": {"components": {"Image": {"_sprite": "Art/Nowhere"}}}}})",
         R"(Faulty.json: /children/Pic/components/Image/_sprite: there is no sprite "Art/Nowhere")"},
        {"Faulty", R"({"children": {"Title": {"components": {"LocalizedText": {"_textId": "no.such.text"}}}}})",
         R"(Faulty.json: /children/Title/components/LocalizedText: no text "no.such.text")"},
        {"Localizations/EN", EnglishWithAnExtraText(), R"(Localizations/RU.json: /_entries: no text "only.english")"},
    };
    for (const auto& [key, json, complaint] : faults) {
        const support::TemporaryFolder overlay;
        const fs::path file = overlay.Path() / (key + ".json");
        // A key may contain a folder, as Localizations/EN does, and a stream does not create
        // folders.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << json;
        const auto [exitCode, output] = support::RunProgram("holdout-check-content '" + overlay.Path().string() + "'");
        EXPECT_EQ(exitCode, 1) << complaint;
        EXPECT_THAT(output, testing::HasSubstr(complaint));
    }
}

}  // namespace
