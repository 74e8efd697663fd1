/*
 * Starts the game from the command line: parses the options, builds the application, loads
 * StartScene and returns the result of the run. Play answers parsing outcomes itself, while other
 * standard exceptions reach main, which prints them and returns EXIT_FAILURE.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/application.h"
#include "engine/core/build_info.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/scene.h"

namespace {

constexpr int UsageError = 2;

int Fail(std::string_view cause, int exitCode) {
    fmt::print(stderr, "holdout: {}\n", cause);
    return exitCode;
}

int Play(int argc, char** argv) {
    engine::PlatformOptions options{.ContentFolder = engine::build_info::ContentFolder, .LaunchBrowser = true};
    CLI::App commandLine("Holdout: hold the frontier against the horde.", "holdout");
    commandLine.set_version_flag("--version", fmt::format("Holdout {}", engine::build_info::Version));
    commandLine
        .add_option("--data-dir", options.DataFolder, "Where progress is kept (default: $XDG_DATA_HOME/holdout)")
        ->type_name("DIR");
    commandLine.add_option("--settings", options.SettingsFile, "A JSON file whose keys override content/settings.json")
        ->type_name("FILE");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 reports help and version requests by throwing. Success derives from ParseError, so
        // it has to be caught first, or these requests would end as usage errors.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(fmt::format("{} (see --help)", error.what()), UsageError);
    }
    // Filled in after parsing, so a folder given by the player wins and an empty one falls back to
    // the default.
    if (options.DataFolder.empty()) options.DataFolder = engine::DataFolder::DefaultPath("holdout");

    engine::Application application(options, "Holdout");
    engine::Scene::LoadNow("StartScene");
    return application.Run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Play(argc, argv);
    } catch (const std::exception& error) {
        return Fail(error.what(), EXIT_FAILURE);
    }
}
