#pragma once

#include <map>

#include "engine/core/json.h"
#include "lobby_pilot.h"

namespace pilot {

/// Plays the game from an empty data folder to the end of its last level, and prints a diary on the way. After two
/// defeats in a row the player replays an earlier level for its coins, and after four sleeps on it.
class Campaign {
public:
    Campaign(support::LobbyDriver& game, configs::HeroId favourite) : _game(game), _lobby(game, favourite) {}

    /// False when the player has given up on a level.
    bool Play();
    /// Whether the tutorials came in order, a second hero within half an hour, and energy lasted the first hour.
    bool KeptThePace() const;
    /// What was won, and in which played minute each milestone came.
    engine::Json Summary() const;

private:
    bool Conquer(int levelId);
    bool Attempt(int levelId);
    void WaitForEnergy();
    /// Quits the game and comes back that much later.
    void TakeBreak(std::chrono::seconds duration);
    void NoteMilestones();
    void Note(const std::string& milestone);
    double MinutesPlayed() const;

    support::LobbyDriver& _game;
    LobbyPilot _lobby;
    int _levelsWon = 0;
    int _attempts = 0;
    double _secondsOfEarlierSittings = 0;
    std::map<std::string, int> _milestones;
    std::vector<int> _attackAtWin;
};

}  // namespace pilot
