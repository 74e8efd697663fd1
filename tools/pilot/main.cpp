/*
 * Turns the command line into one of four runs: a random monkey, a whole campaign, a tour of the
 * screens, or a single level when none of those is asked for. Each run builds its own driver from
 * the seed, plays, and hands a JSON summary and its own verdict to Report. That one closes the
 * game, prints the errors and the summary, and makes the exit code, which is a success only if the
 * verdict is good and the game has no errors.
 */
#include <CLI/CLI.hpp>

#include "campaign.h"
#include "engine/core/json.h"
#include "expected_hero.h"
#include "level_pilot.h"
#include "monkey.h"
#include "tour.h"

namespace {

// Piloting.Shots serves both a single level and the monkey; the tour saves to its own folder.
struct Arguments {
    int Level = 0;
    std::string Hero = "Rifleman";
    std::uint64_t Seed = 1;
    bool Fresh = false;
    pilot::LevelPilot::Options Piloting;
    pilot::Monkey::Options Monkey;
    bool Campaign = false;
    std::filesystem::path Tour;
    std::string Language = "EN";
};

template <class Enum>
Enum Named(std::string_view kind, const std::string& name) {
    const auto value = engine::ParseEnum<Enum>(name);
    // main catches this and prints it, so a misspelt name ends in a message and a failure code.
    if (!value) throw std::invalid_argument(fmt::format("There is no {} {}", kind, name));
    return *value;
}

int Report(support::Harness& game, engine::Json summary, bool succeeded) {
    // Shutting down comes first, so that errors raised by it are still printed and counted.
    game.Shutdown();
    for (const std::string& error : game.Errors()) fmt::print(stderr, "{}\n", error);
    summary.Set("errors", game.Errors().size());
    fmt::print("{}\n", summary.Dump());
    return succeeded && game.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int PlayLevel(const Arguments& arguments) {
    const auto hero = Named<configs::HeroId>("hero", arguments.Hero);
    support::BattleDriver game({.Seed = arguments.Seed});
    // Level 3 gives 4 upgrades; level 20, beyond the table, gives its last entry, 12.
    const int upgrades = arguments.Fresh ? 0 : pilot::ExpectedUpgradesAt(arguments.Level);
    game.StartLevel({.LevelId = arguments.Level, .Hero = hero, .Scenario = std::nullopt, .Upgrades = upgrades});

    const pilot::LevelResult played = pilot::LevelPilot(game, arguments.Piloting).Play();
    engine::Json summary;
    summary.Set("result", engine::EnumName(played.Result));
    summary.Set("seconds", engine::RoundToInt(played.Seconds));
    summary.Set("kills", played.Kills);
    summary.Set("coins", played.Coins);
    summary.Set("tasks", played.Tasks);
    summary.Set("most_enemies", played.MostEnemies);
    summary.Set("least_health", engine::RoundToInt(100.f * played.LeastHealth));
    // A defeat is a valid outcome here; of the three, only a level that did not end in time fails
    // the run.
    return Report(game, summary, played.Result != pilot::LevelResult::Outcome::stuck);
}

int RunMonkey(const Arguments& arguments) {
    support::LobbyDriver game({.Seed = arguments.Seed});
    // The same seed drives the game and the monkey's choices, so that a run can be repeated.
    const engine::Json summary = pilot::Monkey(game, arguments.Monkey, arguments.Seed, arguments.Piloting.Shots).Run();
    return Report(game, summary, summary.At("stuck").AsInteger() == 0);
}

int PlayCampaign(const Arguments& arguments) {
    support::LobbyDriver game({.Seed = arguments.Seed});
    pilot::Campaign campaign(game, Named<configs::HeroId>("hero", arguments.Hero));
    const bool won = campaign.Play();
    // Reaching the end is not enough: a campaign that misses the pace fails as well.
    return Report(game, campaign.Summary(), won && campaign.KeptThePace());
}

int TakeTour(const Arguments& arguments) {
    support::LobbyDriver game({.Seed = arguments.Seed});
    pilot::Tour tour(game, arguments.Tour);
    tour.Run(Named<localization::Language>("language", arguments.Language));
    for (const std::string& fault : tour.Faults()) fmt::print(stderr, "{}\n", fault);
    engine::Json summary;
    summary.Set("pictures", tour.Pictures());
    summary.Set("faults", tour.Faults().size());
    return Report(game, summary, tour.Faults().empty());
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
    commandLine.add_flag("--campaign", arguments.Campaign, "Play the whole game as a new player who favours --hero");
    commandLine.add_option("--tour", arguments.Tour, "Save a picture of every screen there, and check their texts");
    commandLine.add_option("--language", arguments.Language, "The tour's language: EN or RU");
    // This macro returns from main itself when parsing fails or --help is asked for, with CLI11's
    // exit code, so no game starts then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // The first match decides: with both --monkey and --campaign, the monkey runs, and --level
        // is ignored.
        if (arguments.Monkey.Frames > 0) return RunMonkey(arguments);
        if (arguments.Campaign) return PlayCampaign(arguments);
        if (!arguments.Tour.empty()) return TakeTour(arguments);
        return PlayLevel(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "holdout-pilot: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
