/*
 * Checks which messages reach the console and the log file, and how the file is treated from one
 * run to the next. The fixture redirects console output into a list, and Restart separates the
 * runs while the data folder stays. Settings come either from the test through UpdateSettings or
 * from the LogSettingsConfig asset.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/load_asset.h"
#include "engine/platform/files.h"
#include "frame/services/log_settings.h"
#include "support/engine_test.h"

namespace utils {
namespace {

using testing::ElementsAre;

class Logging : public support::EngineTest {
protected:
    std::vector<std::string> lines;
    // Declared after lines, so the redirection that writes to the list is destroyed before it.
    engine::LogRedirection console{[this](engine::Severity, std::string_view line) { lines.emplace_back(line); }};
    LogSettings settings{.LogType = {LogType::Warning, LogType::Error}, .LogTag = {LogTag::Default, LogTag::Analytic}};
};

TEST_F(Logging, PrintsOnlyWhatPassesEveryFilter) {
    // The first text is required and the second forbidden. The spaces around " abc " do not count,
    // as "abc1" passes.
    settings.LogFilter = {" abc ", "secret"};
    Log::UpdateSettings(settings);
    const LogFilter own{.ExcludeMessageContains = "noise"};

    Log::Warning("abc{}", 1);
    // The AttributionSdk tag is let through and printed as Analytic. Without arguments to insert,
    // the braces are plain text.
    Log::Error("abc {as it stands}", LogTag::AttributionSdk);
    Log::Info("abc");
    Log::Error(LogTag::Network, "abc{}", 2);
    Log::Error("other");
    Log::Error("abc secret");
    // This message passes the shared settings and is stopped only by the filter given with the
    // call.
    Log::Error("abc noise", LogTag::Default, &own);
    EXPECT_THAT(lines, ElementsAre("[Warning (Default)] abc1", "[Error (Analytic)] abc {as it stands}"));
}

TEST_F(Logging, EachRunHeadsItsCopyInTheFileOnce) {
    const auto logTwoLines = [&](bool rewrite) {
        Restart();
        settings.LogToFile = {true, rewrite};
        Log::UpdateSettings(settings);
        Log::Warning("one");
        // The second line comes from another thread, which is joined before the file is read.
        std::thread([] { Log::Warning("two"); }).join();
        return engine::ReadFile(DataFolder() / "Logger.log").value_or("");
    };
    // Dots stand for the brackets and the changing date digits. The whole file must match, so a
    // second header within a run would fail.
    const std::string run =
        "\n{4}\\*{3} Log STARTED ../../.... ..:..:.. \\*{3}\n"
        "\n\n-{12}\n.Warning .Default.. one\n\n-{12}\n.Warning .Default.. two";
    EXPECT_THAT(logTwoLines(false), testing::MatchesRegex(run));
    EXPECT_THAT(logTwoLines(false), testing::MatchesRegex(run + run));
    EXPECT_THAT(logTwoLines(true), testing::MatchesRegex(run));
}

TEST_F(Logging, AReleaseBuildKeepsTheErrorsOfItsLatestRunInTheDataFolder) {
    const auto logRun = [&](std::string_view error) {
        Restart();
        const auto shipped = engine::LoadAsset<LogSettingsConfig>("LogSettingsConfig");
        // The shipped options are searched by their LogBuild field, so this test depends on the
        // real asset.
        Log::UpdateSettings(*std::ranges::find(shipped->LogOptions, LogBuild::Release, &LogSettings::LogBuild));
        Log::Info("told");
        Log::Warning("warned");
        Log::Error(error);
        return engine::ReadFile(DataFolder() / "Logger.log").value_or("");
    };
    // Leaves a file behind that the second run has to replace.
    logRun("first");
    const std::string file = logRun("second");
    EXPECT_THAT(file, testing::EndsWith("\n\n------------\n[Error (Default)] second"));
    for (const char* absent : {"told", "warned", "first"}) EXPECT_THAT(file, testing::Not(testing::HasSubstr(absent)));
}

TEST_F(Logging, WithoutAnEntryForTheBuildTheFirstMessageThrowsAndNoneIsPrinted) {
    engine::Assets::Patch("LogSettingsConfig", R"({"LogOptions": [{"LogBuild": "Editor"}]})");
    EXPECT_THROW(Log::Error("first"), engine::DataError);
    // The failed load must not throw a second time; this message is dropped silently.
    Log::Error("second");
    EXPECT_THAT(lines, ElementsAre());
}

}  // namespace
}  // namespace utils
