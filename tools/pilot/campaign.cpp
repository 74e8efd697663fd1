/*
 * Plays the game from the first boot through the levels in order, the way a player would with
 * defeats, replays and breaks, and judges the pace of progress. Play hands each level to Conquer,
 * which repeats Attempt until a win or the limit, and Attempt lets LevelPilot fight and then runs
 * the errands in the lobby. Milestones, wins and attack values gather in the members along the
 * way. KeptThePace and Summary only read them, so they are meant to be called after Play.
 */
#include "campaign.h"

#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "frame/fsm/lobby_state.h"
#include "level_pilot.h"
#include "progress/commands/level_commands.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"

namespace pilot {
namespace {

using namespace std::chrono_literals;
using configs::ItemId;
using helpers::HeroesHelper;

constexpr int MostAttemptsAtALevel = 12;
constexpr int DefeatsBeforeAReplay = 2;
constexpr int DefeatsBeforeSleep = 4;

constexpr int MinutesToSecondHero = 30;
constexpr int MinutesOfEnergy = 60;
// The minute of a milestone that was not reached. As the largest int it fails an upper limit such
// as the one for the second hero, and passes a lower one such as that for energy.
constexpr int Never = std::numeric_limits<int>::max();

pp::IPlayerProgress& Progress() {
    return GameSession::PlayerProgress();
}

int Attack() {
    return engine::RoundToInt(HeroesHelper::GetSelectedHeroStats().second.Attack());
}

std::string Purse() {
    const pp::IItemsState& items = Progress().ItemsState();
    return fmt::format("{} coins, {} crystals, {} cards, {} energy", items.GetItemCount(ItemId::coin),
                       items.GetItemCount(ItemId::crystal),
                       items.GetItemCount(HeroesHelper::GetHeroCardId(Progress().HeroesState().CurrentHeroId())),
                       Progress().EnergyState().GetCurrentLives());
}

}  // namespace

bool Campaign::Play() {
    // Set before the boot, so that the first taps are watched too.
    _game.BeforeTap = [this](const SceneObject&) { NoteMilestones(); };
    _game.BootAndConsent();
    _game.SettleLobby();
    const std::vector<int> levels = GameSession::Configs().AllLevelsConfig().GetAllLevelIds();
    // Stops at the first level that cannot be won, leaving later ones unplayed.
    return std::ranges::all_of(levels, [this](int levelId) { return Conquer(levelId); });
}

bool Campaign::KeptThePace() const {
    const auto minuteOf = [this](const char* milestone) {
        const auto found = _milestones.find(milestone);
        return found == _milestones.end() ? Never : found->second;
    };
    const std::array tutorials{minuteOf("tutorial_1"), minuteOf("tutorial_2"), minuteOf("tutorial_3"),
                               minuteOf("tutorial_4")};
    // Minutes 1, 3, Never, 9 fail the sorting, but 1, 3, 5, Never are sorted, so the last one
    // needs its own test.
    return std::ranges::is_sorted(tutorials) && tutorials.back() != Never &&
           minuteOf("hero_2") <= MinutesToSecondHero && minuteOf("out_of_energy") > MinutesOfEnergy;
}

// Defeats 2, 6 and 10 are followed by a replay of the level before, and defeats 4, 8 and 12 by a
// long break. The test for the break comes first because its multiples are also multiples of 2.
// Level 0 has nothing before it to replay.
bool Campaign::Conquer(int levelId) {
    for (int attempt = 1; attempt <= MostAttemptsAtALevel; ++attempt) {
        if (Attempt(levelId)) {
            ++_levelsWon;
            return true;
        }
        if (attempt % DefeatsBeforeSleep == 0) {
            TakeBreak(20h);
        } else if (attempt % DefeatsBeforeAReplay == 0 && levelId > 0) {
            // The outcome of the replay is ignored. It adds to _attempts but not to _levelsWon.
            Attempt(levelId - 1);
        }
    }
    return false;
}

bool Campaign::Attempt(int levelId) {
    // A refused check is taken for a lack of energy, so time is skipped until it has refilled.
    if (!command_processor::StartLevelCommand(levelId).Check()) WaitForEnergy();
    // Attack and purse are read before the fight, so the log shows what the hero went in with and
    // not what the level paid out.
    const int attack = Attack();
    const std::string purse = Purse();
    _lobby.StartLevel(levelId);
    ++_attempts;
    const LevelResult played = LevelPilot(_game, {}).Play();
    fmt::print("{:5.1f} min  level {:2} {:4} in {:3.0f} s by {} with attack {} ({})\n", MinutesPlayed(), levelId,
               engine::EnumName(played.Result), played.Seconds,
               engine::EnumName(Progress().HeroesState().CurrentHeroId()), attack, purse);
    if (played.Result == LevelResult::Outcome::stuck) throw std::runtime_error("The level did not end");

    const bool won = played.Result == LevelResult::Outcome::won;
    // Records the first win of each level, at the index of its id. This relies on ids that run
    // from 0 without gaps: with 5 values stored, a replay of level 3 adds nothing.
    if (won && std::ssize(_attackAtWin) == levelId) _attackAtWin.push_back(attack);
    _lobby.LeaveResult();
    _lobby.RunErrands();
    return won;
}

void Campaign::WaitForEnergy() {
    // Noted before the break, while the minute is still that of the moment when the energy ran
    // out.
    Note("out_of_energy");
    TakeBreak(std::chrono::seconds(Progress().EnergyState().GetSecondsToRefillAllLives()));
}

void Campaign::TakeBreak(std::chrono::seconds duration) {
    fmt::print("{:5.1f} min  a break of {:.1f} hours\n", MinutesPlayed(), static_cast<double>(duration.count()) / 3600);
    // The time of this sitting is put aside before the reboot, as MinutesPlayed adds the clock of
    // the current sitting on top. The length of the break is not added, so it does not count as
    // play.
    _secondsOfEarlierSittings += Clock::RealNow();
    Clock::ShiftUtc(duration);
    _game.Reboot();
    _game.SettleLobby();
    _lobby.RunErrands();
}

// Runs before each tap and so meets the same milestones again and again, which Note tolerates.
void Campaign::NoteMilestones() {
    if (!_game.IsIn<fsm::LobbyState>()) return;
    for (int id = 1; id <= 4; ++id) {
        if (_game.Find(fmt::format("Tutor{}UI", id))) Note(fmt::format("tutorial_{}", id));
    }
    const int heroes = Progress().HeroesState().UnlockedCount();
    if (heroes > 1) Note(fmt::format("hero_{}", heroes));
}

void Campaign::Note(const std::string& milestone) {
    // emplace keeps the first minute and reports whether the name was new, so later sightings
    // neither move the milestone nor print.
    if (_milestones.emplace(milestone, engine::RoundToInt(MinutesPlayed())).second)
        fmt::print("{:5.1f} min  {}\n", MinutesPlayed(), milestone);
}

double Campaign::MinutesPlayed() const {
    return (_secondsOfEarlierSittings + Clock::RealNow()) / 60;
}

engine::Json Campaign::Summary() const {
    engine::Json milestones;
    for (const auto& [name, minute] : _milestones) milestones.Set(name, minute);
    engine::Json summary;
    summary.Set("levels_won", _levelsWon);
    summary.Set("attempts", _attempts);
    summary.Set("kept_pace", KeptThePace());
    summary.Set("milestones", milestones);
    summary.Set("attack", engine::Json::Array(_attackAtWin.begin(), _attackAtWin.end()));
    return summary;
}

}  // namespace pilot
