/*
 * Starts a level from a scenario text and keeps the pressure in it constant. The constructor
 * patches the constants and starts the level, then Begin arms the hero and puts a finger on the
 * stick; both come before Advance. In each frame Advance moves the stick, replaces the dead and
 * heals the hero, and only then steps the game. The counts of frames and spawned enemies run on
 * between calls, so the circle and the crowd continue where they were.
 */
#include "siege.h"

#include "battle/boss/boss_mode_manager.h"
#include "battle/managers/enemies_manager.h"
#include "battle/managers/pause_manager.h"
#include "battle/utils/level_helper.h"
#include "engine/assets/assets.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/skill_id.h"
#include "skills/framework/skills.h"

namespace bench {
namespace {

using core::SkillId;
using engine::TouchEvent;

constexpr SkillId Weapons[] = {SkillId::Pistol,  SkillId::ForceField,    SkillId::Grenade,
                               SkillId::Molotov, SkillId::HomingMissile, SkillId::Guard};
// Used in turn, so every five spawned enemies are three Grubs, a Skitterer and a Beetle.
constexpr const char* Kinds[] = {"Grub", "Grub", "Skitterer", "Grub", "Beetle"};
/// As late in the game: with less the weapons would keep the crowd away, and nothing would press.
constexpr int EnemyHealth = 150;
constexpr int WaveSize = 40;
// Spreads the first filling over several frames: 300 enemies take 15.
constexpr int MostSpawnsPerFrame = 20;
constexpr int FramesPerSecond = 60;
// At 60 frames a second a full circle takes 360 frames, or six seconds.
constexpr float DegreesPerFrame = 1.f;

// A pattern for fmt::format: doubled braces come out as single ones, and the three empty pairs
// take the wave's time, its size and the boss's time, in that order.
constexpr std::string_view Scenario = R"({{"$type": "LevelScenario", "_root": {{"$type": "Timeline", "_children": [
    {{"Time": {}, "Event": {{"$type": "SpawnWave", "_shape": {{"$type": "SpawnShapeCircle", "_radius": 8}},
                           "_enemies": [{{"EnemyID": "Spitter", "Count": {}}}]}}}},
    {{"Time": {}, "Event": {{"$type": "SpawnBoss", "_fenceKey": "Fences/Square",
                           "_bosses": [{{"EnemyKey": "BossDuneStinger"}}]}}}},
    {{"Time": 1000000, "Event": {{"$type": "Delay", "_delay": 1}}}}]}}}})";

Vector2 StickCenter() {
    return engine::Screen::Size() * Vector2(0.5f, 0.25f);
}

}  // namespace

Siege::Siege(support::BattleDriver& game, int enemies, Schedule schedule) : _game(game), _enemies(enemies) {
    // The limit leaves room for the wave on top of the crowd: 300 enemies give 300 + 2 * 40 = 380.
    // The huge first gem step keeps level-ups, and the popups they bring, out of the measurements.
    engine::Assets::Patch("Core/Constants",
                          fmt::format(R"({{"MaxEnemiesCount": {}, "GemStep1": 1000000000}})", enemies + 2 * WaveSize));
    game.StartLevel({.Scenario = fmt::format(Scenario, schedule.Wave, WaveSize, schedule.Boss)});
}

void Siege::Begin() {
    for (const SkillId weapon : Weapons) {
        _game.Await(_game.Level().SkillManager().TryAddOrUpgradeSkill(
            _game.Hero().Skills(), weapon, core::SkillManager::MaxLevelOf(weapon), /*ignoreRequirements=*/true));
    }
    // The finger stays down from here on, since Steer sends nothing but moves.
    _game.Press(StickCenter());
}

void Siege::Advance(double seconds) {
    for (int frames = engine::RoundToInt(seconds * FramesPerSecond); frames > 0; --frames) {
        Steer();
        Reinforce();
        _game.Hero().SetHealth(_game.Hero().HealthMax());
        _game.Step();
    }
    // Checked once, after the last frame, so a stop on the way shows up here too. Steps of a
    // paused or finished level would be cheap and flatter the figures.
    if (_game.Level().GameStatus() != core::Core::Status::GameOn || _game.Level().PauseManager().Paused())
        throw std::runtime_error("the level has stopped, so the figures would mean nothing");
}

void Siege::SitThroughPopup(double seconds) {
    // The steering finger has to be lifted before an offer can be tapped, and is put back at the
    // end for Steer.
    _game.Release(StickCenter());
    // Called directly, because the patched gem step puts a level-up out of reach.
    _game.Level().SkillManager().OnGemsCollected();
    _game.Advance(seconds);
    const SceneObject& offer = *_game.Require("SelectSkillUI/Offers").Children().front();
    if (!_game.RunUntil([&] {
            // Looked at before tapping as well, so that no tap follows once the choice has closed.
            if (!_game.Level().PauseManager().Paused()) return true;
            _game.Tap(offer);
            return !_game.Level().PauseManager().Paused();
        }))
        throw std::runtime_error("the choice of skills did not close");
    // These frames go straight to the driver, with no steering, healing or reinforcement.
    _game.Advance(seconds / 2);
    _game.Press(StickCenter());
}

int Siege::Kills() const {
    return _game.Level().EnemiesManager().EnemiesKilled();
}

void Siege::Steer() {
    const Vector2 pull =
        engine::Rotated({engine::Screen::Size().x * 0.2f, 0.f}, DegreesPerFrame * static_cast<float>(_frame++));
    engine::Input::Post({TouchEvent::Kind::Move, StickCenter() + pull});
}

void Siege::Reinforce() {
    if (_game.Level().BossModeManager().IsActive()) return;
    // With 300 wanted, 1000 spawned and 705 killed, 295 are alive and 5 are missing. A crowd
    // already large enough gives zero or less, and the loop does not start.
    for (int missing = std::min(_enemies - (_spawned - Kills()), MostSpawnsPerFrame); missing > 0; --missing) {
        const auto spawning = core::LevelHelper::SpawnEnemy(
            Kinds[_spawned++ % std::size(Kinds)], 0, core::EnemySpawnData::Default(), {}, /*obstaclesCheck=*/false);
        (spawning.IsDone() ? spawning.Result() : _game.Await(spawning))->OverrideHealth(EnemyHealth);
    }
}

}  // namespace bench
