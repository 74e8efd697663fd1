#include <gmock/gmock.h>

#include <fstream>

#include "support/run_program.h"
#include "support/temporary_folder.h"

namespace {

// The map and the result screen make a level's name up from its id, so no file names that key.
TEST(TextRulesTest, EveryLevelNeedsAName) {
    const support::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "Levels" / "12");
    std::ofstream(folder.Path() / "Levels" / "12" / "Config.json")
        << R"({"$type": "LevelConfig", "_id": 12, "_reference": "Levels/0/Structure"})";

    const support::ProgramResult result = support::RunProgram("holdout-check-content '" + folder.Path().string() + "'");
    EXPECT_THAT(result.Output, testing::HasSubstr("Levels/12/Config.json: /: no text \"level12.name\""));
    EXPECT_THAT(result.Output, testing::Not(testing::HasSubstr("level0.name")));
    EXPECT_NE(result.ExitCode, 0);
}

}  // namespace
