#pragma once

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "engine/core/json.h"
#include "support/lobby_driver.h"

namespace pilot {

/// Taps, drags, pauses, restarts and moves the clock at random, favouring the buttons that it has tried least. After a
/// while in the lobby or in a level it makes for the way out, and counts as stuck if it does not get there.
class Monkey final {
public:
    struct Options {
        int Frames = 0;
        /// Starts as a rich player who has won this many levels; with none, as a new player.
        int LevelsWon = 0;
    };

    /// Saves a picture of each place in which it is stuck, if given a folder.
    Monkey(support::LobbyDriver& game, Options options, std::uint64_t seed, std::filesystem::path shots);

    /// Gives a summary: what it reached, and how often it was "stuck". Errors stay with the driver.
    engine::Json Run();

private:
    struct Findings {
        int Refusals = 0;
        int Stuck = 0;
        std::set<std::string> Screens;
        std::set<int> Levels;
        /// How often each button was tapped, by its path.
        std::map<std::string, int> Taps;
    };

    /// One stay in the lobby or in a level.
    struct Visit {
        Ref<fsm::GameStateBase> State;
        double LeaveAt = 0;
        /// Keeps the hero alive and steers with sense, so that the later parts of a level are seen too.
        bool Charmed = false;
    };

    void BecomeVeteran();
    void Observe();
    void CollectErrors();
    void BeginVisit();
    void ReportStuck();
    bool WantsOut() const;
    static bool IsFighting();

    void Act();
    void TapButton();
    void TapTwoButtons();
    void TapAnywhere();
    void Drag();
    void Walk();
    void Wait();
    void Hitch();
    void Minimise();
    void MoveClock();
    void Resize();
    void Restart();
    void EndFight();

    /// Where to tap for one of the buttons that a tap would reach.
    std::optional<Vector2> ChooseButton();
    Vector2 AnyPoint();
    int Between(int least, int most);
    int FramesRun() const;

    support::LobbyDriver& _game;
    Options _options;
    std::filesystem::path _shots;
    std::mt19937_64 _random;
    Findings _findings;
    Visit _visit;
    int _framesOfEarlierRuns = 0;
    size_t _errorsSeen = 0;
    double _clockMovedAt = -std::numeric_limits<double>::infinity();
};

}  // namespace pilot
