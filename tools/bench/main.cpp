/*
 * Plays a siege in the real game and prints its performance figures as one JSON object. Run boots
 * the game, enters the level and warms up, then compares the CPU time of the siege with that of a
 * bare crowd of the same size, and lastly measures frames with FrameMeter. All phases share one
 * level, so their order and lengths decide which of them meets the scheduled wave and boss. Errors
 * the game has gathered are printed to stderr and turn the exit code into a failure.
 */
#include <CLI/CLI.hpp>

#include "bare_crowd.h"
#include "engine/core/json.h"
#include "frame_meter.h"
#include "gauges.h"
#include "siege.h"

namespace bench {
namespace {

constexpr int WarmUpSeconds = 20;
constexpr double PopupSeconds = 1.5;
// Both the gap between the wave and the boss in the schedule and the length of the wave's
// measurement.
constexpr int WaveSeconds = 3;
/// The fence goes up, the boss comes five seconds later, and it makes its first attacks.
constexpr double BossSeconds = 9;

struct Arguments {
    int Enemies = 300;
    int Seconds = 20;
    bool Brief = false;
    std::filesystem::path Shot;
};

/// CPU milliseconds for a second of game time.
struct SimulationCost {
    double Game = 0;
    double Bare = 0;
};

/// The two take turns second by second, so that whatever else the machine is doing slows both alike.
SimulationCost Simulate(Siege& siege, BareCrowd& crowd, int seconds) {
    SimulationCost cost;
    for (int second = 0; second < seconds; ++second) {
        const double start = gauges::CpuMilliseconds();
        siege.Advance(1);
        const double middle = gauges::CpuMilliseconds();
        crowd.Advance(1);
        // Each second adds its share of the average: 20 seconds of 50 ms add 2.5 apiece and come
        // to 50.
        cost.Game += (middle - start) / seconds;
        cost.Bare += (gauges::CpuMilliseconds() - middle) / seconds;
    }
    return cost;
}

int Run(const Arguments& arguments) {
    support::BattleDriver game;
    FrameMeter meter;
    const int warmUp = arguments.Brief ? 1 : WarmUpSeconds;
    const double drawnSeconds = arguments.Seconds / 2.0;
    // By default 20 + 20 + 10 + 1.5 + 1 = 52.5, rounded up to 53, which puts the boss at 56. The
    // steady frames end near second 50, so neither falls among them. A phase added before the wave
    // has to be added here too.
    const int waveTime = engine::CeilToInt(warmUp + arguments.Seconds + drawnSeconds + PopupSeconds + 1);

    // Constructing a Siege enters the level, which must wait for Boot and happen inside the second
    // measurement, hence the optional.
    std::optional<Siege> siege;
    const FrameCosts startUp = meter.Measure([&] { game.Boot(); });
    const FrameCosts entry = meter.Measure(
        [&] { siege.emplace(game, arguments.Enemies, Siege::Schedule{waveTime, waveTime + WaveSeconds}); });
    siege->Begin();
    BareCrowd crowd(arguments.Enemies);
    // The result is dropped; this only brings both crowds into their steady state.
    Simulate(*siege, crowd, warmUp);

    // Kills are counted over the simulated seconds alone, because kills_per_second divides by just
    // those.
    const int killsBefore = siege->Kills();
    const SimulationCost simulation = Simulate(*siege, crowd, arguments.Seconds);
    const int kills = siege->Kills() - killsBefore;
    const FrameCosts steady = meter.Measure([&] { siege->Advance(drawnSeconds); });
    // Taken between measurements, so that saving the picture costs no measured frame, and before
    // the popup could cover the siege.
    if (!arguments.Shot.empty()) game.Screenshot().SavePng(arguments.Shot);

    std::vector<std::pair<std::string_view, FrameCosts>> events;
    // The order follows the level's schedule: the popup is over before the wave is due, and the
    // boss comes after the wave.
    if (!arguments.Brief) {
        events.emplace_back("popup_worst_ms", meter.Measure([&] { siege->SitThroughPopup(PopupSeconds); }));
        events.emplace_back("wave_worst_ms", meter.Measure([&] { siege->Advance(WaveSeconds); }));
        events.emplace_back("boss_worst_ms", meter.Measure([&] { siege->Advance(BossSeconds); }));
    }

    engine::Json figures;
    // Two decimals are kept: 1.236 becomes 124 / 100 = 1.24.
    const auto report = [&](std::string_view name, double value) { figures.Set(name, std::round(value * 100) / 100); };
    // How many times the bare crowd's CPU time the game needs: 60 ms against 20 ms gives 3.
    report("ratio", simulation.Game / simulation.Bare);
    report("sim_ms_per_game_second", simulation.Game);
    report("frame_p99_ms", steady.Percentile(&FrameCost::Milliseconds, 99));
    report("draw_calls", steady.Worst(&FrameCost::DrawCalls));
    report("allocations_per_frame", steady.Mean(&FrameCost::Allocations));
    report("peak_rss_mb", gauges::PeakResidentMegabytes());
    report("bare_ms_per_game_second", simulation.Bare);
    report("frame_median_ms", steady.Percentile(&FrameCost::Milliseconds, 50));
    report("frame_cpu_ms", steady.Mean(&FrameCost::CpuMilliseconds));
    report("frame_main_thread_ms", steady.Mean(&FrameCost::MainThreadMilliseconds));
    for (const auto& [name, frames] : events) report(name, frames.Worst(&FrameCost::Milliseconds));
    report("lobby_seconds", startUp.PacedSeconds());
    report("level_seconds", entry.PacedSeconds());
    report("level_loading_seconds", entry.LateSeconds());
    report("kills_per_second", static_cast<double>(kills) / arguments.Seconds);
    figures.Set("enemies", arguments.Enemies);

    game.Shutdown();
    // Read after Shutdown, so that errors raised while shutting down count as well.
    for (const std::string& error : game.Errors()) fmt::print(stderr, "{}\n", error);
    figures.Set("errors", game.Errors().size());
    fmt::print("{}\n", figures.Dump());
    return game.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    bench::Arguments arguments;
    CLI::App commandLine("Measures the real game under siege; docs/performance.md explains the figures.");
    // Run divides by the seconds, so zero must be refused here.
    commandLine.add_option("--enemies", arguments.Enemies, "How many are alive at any time")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--seconds", arguments.Seconds, "Game time to measure")->check(CLI::PositiveNumber);
    commandLine.add_option("--shot", arguments.Shot, "A PNG file for a picture of what was measured");
    commandLine.add_flag("--brief", arguments.Brief, "Hardly any warming up, and no popup, wave or boss");
    // Returns from main by itself on a bad argument or a call for help.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return bench::Run(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "holdout-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
