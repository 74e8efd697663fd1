#pragma once

#include <filesystem>

#include "steering.h"
#include "support/battle_driver.h"

namespace pilot {

struct LevelResult {
    enum class Outcome { won, lost, stuck };
    ENGINE_NESTED_ENUM(Outcome, won, lost, stuck)

    Outcome Result = Outcome::stuck;
    float Seconds = 0.f;
    int Kills = 0;
    int Coins = 0;
    /// Those whose goals were reached, whether or not an earlier run had completed them.
    int Tasks = 0;
    /// On the field at once.
    int MostEnemies = 0;
    /// As a share of the hero's full health.
    float LeastHealth = 1.f;
};

/// Plays the running level to its end, by pointer events alone.
class LevelPilot {
public:
    struct Options {
        /// Where to save a picture now and then; nowhere when empty.
        std::filesystem::path Shots;
        /// A hero who never moves shows whether a level is too easy.
        bool StandsStill = false;
        /// Called before every move and every answer to a popup.
        std::function<void()> Watch;
    };

    LevelPilot(support::BattleDriver& game, Options options) : _game(game), _options(std::move(options)) {}

    /// Returns with the win or defeat screen open.
    LevelResult Play();

private:
    /// False when no popup is open.
    bool AnswerPopup();
    void Steer();
    void LetGo();
    void Shoot(std::string_view name);

    support::BattleDriver& _game;
    Options _options;
    Steering _steering;
    bool _holdsStick = false;
    std::string _lastShot;
    int _shots = 0;
};

}  // namespace pilot
