/*
 * Plays at random and watches for trouble. Run alternates between Act, which performs one weighted
 * random action, and Observe, which collects errors and judges progress. Time is split into
 * visits: a change of game state starts one with its own time to leave, after which the choices
 * lean towards exits. If the state still has not changed 180 seconds later, the monkey counts
 * itself stuck and restarts the game. The random choices come from one generator, so adding or
 * reordering a draw changes what follows for the same seed.
 */
#include "monkey.h"

#include <fmt/ranges.h>

#include "engine/canvas/pressable.h"
#include "engine/platform/device_info.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "frame/fsm/core_state.h"
#include "steering.h"
#include "support/veteran.h"
#include "ui/ui_base.h"

namespace pilot {
namespace {

using core::Core;
using engine::Input;
using engine::Scene;
using engine::Screen;
using support::LobbyDriver;

// Counted from LeaveAt: a visit due to end at 60 is stuck after 240.
constexpr double SecondsToGetOut = 180;
/// How long a screen may go on offering what the date no longer allows.
constexpr double SecondsOfStaleOffers = 10;

bool LeadsOut(const SceneObject& button) {
    constexpr std::string_view Names[] = {"Map",   "Zoom",  "Start", "Close", "Back", "Ok", "Take",
                                          "Claim", "Pause", "Quit",  "Exit",  "Home", "Yes"};
    return std::ranges::count(Names, button.Name()) > 0;
}

std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    for (const Ref<ui::UiBase>& screen : Scene::FindAll<ui::UiBase>()) names.push_back(screen->Node().Name());
    return names;
}

}  // namespace

Monkey::Monkey(LobbyDriver& game, Options options, std::uint64_t seed, std::filesystem::path shots)
    : _game(game), _options(options), _shots(std::move(shots)), _random(seed) {}

engine::Json Monkey::Run() {
    // The device's id seeds the chests, and would differ from run to run.
    engine::Platform::Device().Id = fmt::format("{:016x}", _random());
    if (_options.LevelsWon > 0) BecomeVeteran();
    _game.Launch();
    BeginVisit();
    while (FramesRun() < _options.Frames) {
        Act();
        Observe();
    }
    engine::Json summary;
    summary.Set("frames", FramesRun());
    summary.Set("screens", engine::Json::Array(_findings.Screens.begin(), _findings.Screens.end()));
    summary.Set("levels", engine::Json::Array(_findings.Levels.begin(), _findings.Levels.end()));
    summary.Set("buttons", _findings.Taps.size());
    summary.Set("refused", _findings.Refusals);
    summary.Set("stuck", _findings.Stuck);
    return summary;
}

// Must come before Launch: the wins are put into a booted game, which then restarts, so the launch
// meets them as earlier progress.
void Monkey::BecomeVeteran() {
    _game.Boot();
    support::MakeVeteran(_options.LevelsWon);
    _game.Restart();
}

void Monkey::Observe() {
    CollectErrors();

    if (GameSession::IsRunning() && GameSession::State() != _visit.State) BeginVisit();
    if (IsFighting()) {
        _findings.Levels.insert(Core::Instance().Context().LevelId);
        // The charm refills health after an action, not during it, so a hero can still die within
        // one.
        if (_visit.Charmed) LobbyDriver::Hero().SetHealth(LobbyDriver::Hero().HealthMax());
    }
    // A game that has asked to exit gets nowhere either, so it counts as stuck without the wait.
    if (Clock::RealNow() > _visit.LeaveAt + SecondsToGetOut || engine::Application::ExitCode()) ReportStuck();
}

void Monkey::CollectErrors() {
    // Excusing a refusal forgets all of them, so nothing is excused after a real error.
    if (_errorsSeen == 0 && Clock::RealNow() < _clockMovedAt + SecondsOfStaleOffers)
        _findings.Refusals += _game.TakeErrors("command with failed preconditions");
    if (std::exchange(_errorsSeen, _game.Errors().size()) < _game.Errors().size())
        fmt::print(stderr, "Frame {}, error {} in {}\n", FramesRun(), _errorsSeen, OpenScreens());
}

void Monkey::BeginVisit() {
    const auto state = GameSession::IsRunning() ? GameSession::State() : nullptr;
    const bool charmed = state.As<fsm::CoreState>() && Between(0, 3) == 0;
    // A charmed battle, one in four, gets 100 to 300 seconds; other visits get 0 to 90, so some
    // want out almost at once.
    _visit = {state, Clock::RealNow() + (charmed ? Between(100, 300) : Between(0, 90)), charmed};
}

void Monkey::ReportStuck() {
    ++_findings.Stuck;
    fmt::print(stderr, "Frame {}, stuck in {}\n", FramesRun(), OpenScreens());
    if (!_shots.empty()) {
        create_directories(_shots);
        _game.Screenshot().SavePng(_shots / fmt::format("stuck-{}.png", FramesRun()));
    }
    // The picture and the names must be taken before this, as the restart clears the trap away. It
    // also begins a new visit, which keeps the same one from being reported again.
    Restart();
}

bool Monkey::WantsOut() const {
    return Clock::RealNow() > _visit.LeaveAt;
}

bool Monkey::IsFighting() {
    // A battle that is over, or whose time stands still, is treated as a menu, so that buttons are
    // tapped instead of the stick being held.
    return LobbyDriver::IsIn<fsm::CoreState>() && Core::Instance().GameStatus() == Core::Status::GameOn &&
           Clock::TimeScale() > 0.f;
}

void Monkey::Act() {
    // Weights are shares of their column's sum, not percentages: in a fight the sum is 99.33,
    // which gives Walk about 81%, and in menus 96.88, which gives TapButton about 52%. A zero
    // rules the action out.
    struct Action {
        void (Monkey::*Perform)();
        double InMenus;
        double InFight;
    };
    static constexpr Action Actions[] = {
        {&Monkey::TapButton, 50, 1}, {&Monkey::TapTwoButtons, 6, 0.2}, {&Monkey::TapAnywhere, 12, 3},
        {&Monkey::Drag, 6, 3},       {&Monkey::Walk, 0, 80},           {&Monkey::Wait, 20, 10},
        {&Monkey::Hitch, 1, 1},      {&Monkey::Minimise, 1, 0.3},      {&Monkey::MoveClock, 0.6, 0.3},
        {&Monkey::Resize, 0.2, 0.2}, {&Monkey::Restart, 0.08, 0.03},   {&Monkey::EndFight, 0, 0.3}};
    const bool fighting = IsFighting();
    // One time in three the fight is ended outright; otherwise a button is tried, with exits
    // favoured.
    if (fighting && WantsOut()) return Between(0, 2) == 0 ? EndFight() : TapButton();

    std::vector<double> weights;
    for (const Action& action : Actions) weights.push_back(fighting ? action.InFight : action.InMenus);
    const Action& action = Actions[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    // A restart must not be what gets it out of a trap.
    if (action.Perform != &Monkey::Restart || !WantsOut()) (this->*action.Perform)();
}

void Monkey::TapButton() {
    if (const auto point = ChooseButton()) _game.Tap(*point);
    _game.Step(Between(1, 14));
}

// With two fingers at once, or in quick succession.
void Monkey::TapTwoButtons() {
    const auto first = ChooseButton(), second = ChooseButton();
    if (!first || !second) return _game.Step();
    if (Between(0, 1) == 0) {
        _game.Tap(*first);
        return _game.Tap(*second);
    }
    // The fingers overlap: the first lifts while the second, number 1, stays down for up to 20
    // more frames.
    _game.Press(*first);
    _game.Press(*second, 1);
    _game.Release(*first);
    _game.Step(Between(0, 20));
    _game.Release(*second, 1);
}

void Monkey::TapAnywhere() {
    _game.Tap(AnyPoint());
}

void Monkey::Drag() {
    const Vector2 from = AnyPoint();
    const Vector2 to = AnyPoint();
    if (Between(0, 4) == 0) Input::PostWheel(static_cast<float>(Between(-5, 5)));
    _game.Drag(from, to, Between(1, 20));
}

void Monkey::Walk() {
    const Vector2 stick = Screen::Size() * Vector2(0.5f, 0.25f);
    const Vector2 direction =
        _visit.Charmed ? Steering().Choose() : engine::Rotated({1, 0}, static_cast<float>(Between(0, 359)));
    const Vector2 to = stick + direction * Screen::Size().x * 0.2f;
    _game.Press(stick);
    _game.MoveTo(to);
    _game.Step(Between(5, 30));
    _game.Release(to);
}

void Monkey::Wait() {
    _game.Step(Between(1, 40));
}

void Monkey::Hitch() {
    _game.App().RunFrame(Between(0, 2000) / 1000.0);
}

// With a finger down, which the window then takes off.
void Monkey::Minimise() {
    _game.Press(AnyPoint());
    Input::CancelTouches();
    _game.App().SetFocused(false);
    _game.App().SetPaused(true);
    if (Between(0, 1) == 0) MoveClock();
    _game.App().SetPaused(false);
    _game.App().SetFocused(true);
    _game.Step();
}

void Monkey::MoveClock() {
    constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
    constexpr std::array Reaches{10 * Minute, 3 * Hour, 2 * Day, 10 * Day};
    // With a reach of 3 hours the shift lies between one hour back and three forward; on the way
    // out both bounds equal the reach, so it is three hours exactly.
    const int reach = Reaches[Between(0, Reaches.size() - 1)];
    // Whoever sets the clock back has no energy until it has caught up, so it only goes forward on the way out.
    Clock::ShiftUtc(std::chrono::seconds(Between(WantsOut() ? reach : -reach / 3, reach)));
    _clockMovedAt = Clock::RealNow();
}

void Monkey::Resize() {
    constexpr std::array<engine::Vector2Int, 4> Sizes{{{540, 960}, {360, 780}, {720, 960}, {1080, 1920}}};
    _game.SetScreenSize(Sizes[Between(0, Sizes.size() - 1)]);
    _game.Step();
}

void Monkey::Restart() {
    // Saved first, because FramesRun adds the running game's own frame count, which starts over
    // with the restart.
    _framesOfEarlierRuns = FramesRun();
    _game.Restart();
    _game.Launch();
    // Puts the end of the excuse window at 0, so a refusal after a restart is a real error until
    // the clock is moved again.
    _clockMovedAt = -SecondsOfStaleOffers;
    BeginVisit();
}

// No monkey wins by itself.
void Monkey::EndFight() {
    if (_visit.Charmed && !WantsOut()) return;
    if (Between(0, 1) == 0) {
        Core::Instance().GameFinishedPlayerWin();
    } else {
        LobbyDriver::Hero().InstantKill();
    }
    _game.Step();
}

std::optional<Vector2> Monkey::ChooseButton() {
    for (std::string& screen : OpenScreens()) _findings.Screens.insert(std::move(screen));

    std::vector<Ref<SceneObject>> buttons;
    std::vector<double> weights;
    for (const Ref<engine::Pressable>& pressable : Scene::FindAll<engine::Pressable>()) {
        SceneObject& button = pressable->Node();
        if (!LobbyDriver::CanTap(button)) continue;
        if (_visit.Charmed && !WantsOut() && (button.Name() == "Home" || button.Name() == "Replay")) continue;
        const auto taps = _findings.Taps.find(button.Path());
        // An untried button weighs 2, one tapped once 1, and one tapped four times 0.5, so old
        // ones are never ruled out.
        const double novelty = taps == _findings.Taps.end() ? 2 : 1 / std::sqrt(taps->second);
        buttons.emplace_back(button);
        // On the way out novelty no longer counts: one exit among four other buttons has 8 chances
        // in 12.
        weights.push_back(!WantsOut() ? novelty : LeadsOut(button) ? 8 : 1);
    }
    // The draw below needs at least one button to index.
    if (buttons.empty()) return std::nullopt;
    const SceneObject& chosen = *buttons[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    ++_findings.Taps[chosen.Path()];
    return LobbyDriver::ScreenPointOf(chosen);
}

Vector2 Monkey::AnyPoint() {
    return Vector2{Between(0, Screen::Width()), Between(0, Screen::Height())};
}

int Monkey::Between(int least, int most) {
    // Both ends are included, so Between(0, 2) == 0 is true one time in three.
    return std::uniform_int_distribution(least, most)(_random);
}

int Monkey::FramesRun() const {
    return _framesOfEarlierRuns + Clock::FrameCount();
}

}  // namespace pilot
