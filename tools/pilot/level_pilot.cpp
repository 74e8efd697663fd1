/*
 * Runs one battle as a loop: an open popup is answered first, then a picture is taken if one is
 * due, then the hero is steered, and the extremes of health and enemy count are updated. The
 * pointer is shared state: Steer presses it once and keeps it down, and LetGo lifts it before a
 * popup is tapped and at the end. The game moves on inside Steer and AnswerPopup, so each round
 * has to go through one of them.
 */
#include "level_pilot.h"

#include "battle/managers/coin_manager.h"
#include "battle/managers/enemies_manager.h"
#include "characters/hero/player_controller.h"
#include "engine/platform/screen.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "scenarios/level_director.h"
#include "skill_taste.h"
#include "ui/ui_manager.h"

namespace pilot {
namespace {

using core::Core;

constexpr double LongestLevel = 20 * 60;
constexpr int ReactionFrames = 8;
constexpr int SecondsBetweenShots = 20;
constexpr double ReadingSeconds = 0.7;

Vector2 StickCenter() {
    return engine::Screen::Size() * Vector2(0.5f, 0.25f);
}

int TasksReached(const Core& level) {
    const auto& tasks = GameSession::Configs().AllLevelsConfig().GetLevelConfig(level.Context().LevelId)->GetAllTasks();
    return static_cast<int>(std::ranges::count_if(tasks, [&](const auto& task) {
        // A task counts by its goal's present value; one without a goal is left out.
        const auto info = level.LevelDirector().GetGoalInfo(level.LevelDirector().GetGoalId(task.second.ID()));
        return info.Goal && info.Goal->Reached(info.Value);
    }));
}

}  // namespace

LevelResult LevelPilot::Play() {
    using enum Core::Status;
    Core& level = Core::Instance();
    const double deadline = Clock::RealNow() + LongestLevel;
    const auto seconds = [start = Clock::Now()] { return Clock::Now() - start; };  // the level's clock omits bosses
    const auto isOver = [&] { return level.GameStatus() == Won || level.GameStatus() == Defeat; };

    LevelResult result;
    // The first picture waits until the clock reads 5, and later ones follow 20 seconds after the
    // last.
    for (double nextShot = 5; !isOver() && Clock::RealNow() < deadline;) {
        if (_options.Watch) _options.Watch();
        if (AnswerPopup()) continue;
        if (Clock::PreciseNow() >= nextShot) {
            Shoot(fmt::format("at-{:03.0f}s", seconds()));
            nextShot = Clock::PreciseNow() + SecondsBetweenShots;
        }
        Steer();
        const core::PlayerController& hero = *level.DefaultPlayer();
        // The lowest share so far is the upper bound, so it can only fall: after 0.6, a reading of
        // 0.8 leaves 0.6, and one below zero gives 0.
        result.LeastHealth = std::clamp(hero.Health() / hero.HealthMax(), 0.f, result.LeastHealth);
        result.MostEnemies = std::max(result.MostEnemies, level.EnemiesManager().EnemiesCount());
    }

    result.Seconds = seconds();
    LetGo();
    _game.Advance(2.5);
    Shoot("end");
    using enum LevelResult::Outcome;
    result.Result = !isOver() ? stuck : level.GameStatus() == Won ? won : lost;
    result.Kills = level.EnemiesManager().EnemiesKilled();
    result.Coins = level.CoinManager().Count();
    result.Tasks = TasksReached(level);
    return result;
}

bool LevelPilot::AnswerPopup() {
    constexpr std::pair<std::string_view, std::string_view> Answers[] = {{"PreDefeatUI", "PreDefeatUI/Close"},
                                                                         {"TakeBossCrateUI", "TakeBossCrateUI/Take"},
                                                                         {"SelectSkillUI", "SelectSkillUI/Offers"},
                                                                         {"PauseUI", "PauseUI/Continue"}};
    for (const auto& [popup, answer] : Answers) {
        // A popup that is still loading may have no button yet; returning true without a tap lets
        // Play come back and try again.
        if (!GameSession::UiManager().IsOpenOrLoading(popup)) continue;
        LetGo();
        _game.Advance(ReadingSeconds);
        if (_game.Find("WinUI") || _game.Find("DefeatUI")) return true;  // the tap would land on that instead
        Ref<SceneObject> target = _game.Find(answer);
        if (target && popup == "SelectSkillUI") target = BestOffer(*target);
        if (target) {
            Shoot(popup);
            _game.Tap(*target);
        }
        return true;
    }
    return false;
}

void LevelPilot::Steer() {
    if (!std::exchange(_holdsStick, true)) _game.Press(StickCenter());
    const Vector2 direction = _options.StandsStill ? Vector2() : _steering.Choose();
    // A direction of length 1 on a screen 540 wide puts the finger 108 from the centre.
    _game.MoveTo(StickCenter() + direction * engine::Screen::Size().x * 0.2f);
    _game.Step(ReactionFrames - 1);
}

void LevelPilot::LetGo() {
    if (std::exchange(_holdsStick, false)) _game.Release(StickCenter());
}

void LevelPilot::Shoot(std::string_view name) {
    // A name that repeats the last one is skipped, so a popup that takes several rounds to answer
    // gives one picture.
    if (_options.Shots.empty() || std::exchange(_lastShot, name) == name) return;
    create_directories(_options.Shots);
    _game.Screenshot().SavePng(_options.Shots / fmt::format("{:02}-{}.png", _shots++, name));
}

}  // namespace pilot
