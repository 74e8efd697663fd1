#include <CLI/CLI.hpp>

#include "engine/core/json.h"
#include "expected_hero.h"
#include "level_pilot.h"
#include "monkey.h"

namespace {

struct Arguments {
    int Level = 0;
    std::string Hero = "Rifleman";
    std::uint64_t Seed = 1;
    bool Fresh = false;
    pilot::LevelPilot::Options Piloting;
    pilot::Monkey::Options Monkey;
};

int Report(support::Harness& game, engine::Json summary, bool succeeded) {
    game.Shutdown();
    for (const std::string& error : game.Errors()) fmt::print(stderr, "{}\n", error);
    summary.Set("errors", game.Errors().size());
    fmt::print("{}\n", summary.Dump());
    return succeeded && game.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int PlayLevel(const Arguments& arguments) {
    const auto hero = engine::ParseEnum<configs::HeroId>(arguments.Hero);
    if (!hero) throw std::invalid_argument("There is no hero " + arguments.Hero);
    support::BattleDriver game({.Seed = arguments.Seed});
    const int upgrades = arguments.Fresh ? 0 : pilot::ExpectedUpgrades.at(arguments.Level);
    game.StartLevel({.LevelId = arguments.Level, .Hero = *hero, .Scenario = std::nullopt, .Upgrades = upgrades});

    const pilot::LevelResult played = pilot::LevelPilot(game, arguments.Piloting).Play();
    engine::Json summary;
    summary.Set("result", engine::EnumName(played.Result));
    summary.Set("seconds", engine::RoundToInt(played.Seconds));
    summary.Set("kills", played.Kills);
    summary.Set("coins", played.Coins);
    summary.Set("tasks", played.Tasks);
    summary.Set("most_enemies", played.MostEnemies);
    summary.Set("least_health", engine::RoundToInt(100.f * played.LeastHealth));
    return Report(game, summary, played.Result != pilot::LevelResult::Outcome::stuck);
}

int RunMonkey(const Arguments& arguments) {
    support::LobbyDriver game({.Seed = arguments.Seed});
    const engine::Json summary = pilot::Monkey(game, arguments.Monkey, arguments.Seed, arguments.Piloting.Shots).Run();
    return Report(game, summary, summary.At("stuck").AsInteger() == 0);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App commandLine("Plays the real game without a display, faster than real time, by pointer events.");
    commandLine.add_option("--level", arguments.Level, "The id of the level to play");
    commandLine.add_option("--hero", arguments.Hero, "Rifleman, Sniper, Melee or Shotgun");
    commandLine.add_option("--seed", arguments.Seed, "The same seed gives the same run");
    commandLine.add_option("--shots", arguments.Piloting.Shots, "A folder for screenshots");
    commandLine.add_flag("--still", arguments.Piloting.StandsStill, "Never move");
    commandLine.add_flag("--fresh", arguments.Fresh, "Play the level with a hero who was never upgraded");
    commandLine.add_option("--monkey", arguments.Monkey.Frames, "Act at random for this many frames");
    commandLine.add_option("--won", arguments.Monkey.LevelsWon, "The monkey starts rich, with this many levels won");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (arguments.Monkey.Frames > 0) return RunMonkey(arguments);
        return PlayLevel(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "holdout-pilot: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
