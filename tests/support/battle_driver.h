#pragma once

#include <optional>
#include <string>

#include "battle/core.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/hero/player_controller.h"
#include "frame/configs/hero_id.h"
#include "progress/states/heroes_state.h"
#include "support/game_driver.h"

namespace support {

struct LevelOptions {
    /// A scenario in which nothing happens, for an hour.
    static constexpr const char* Quiet = R"({"$type": "LevelScenario", "_root": {"$type": "Delay", "_delay": 3600}})";

    int LevelId = 0;
    configs::HeroId Hero = configs::HeroId::Rifleman;
    /// The JSON that takes the place of the level's scenario. With none, the level plays as authored.
    std::optional<std::string> Scenario = Quiet;
    /// False takes the hero's weapons away, so that only the test hurts the enemies.
    bool Armed = true;
    /// Gives the hero the stats of that many upgrades, levels and grades alike, in place of those of its saved state.
    std::optional<int> Upgrades;
};

/// The whole game, inside a level.
class BattleDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    /// Boots the game if need be, wins the levels before, enters this one without paying, and runs until play has
    /// begun.
    void StartLevel(const LevelOptions& options = {});
    /// Runs until a level that is being entered has begun.
    void AwaitLevel();
    /// Quits to the lobby and runs until it is there.
    void LeaveLevel();

    static core::Core& Level() { return core::Core::Instance(); }
    /// The character that the player steers.
    static core::PlayerController& Hero() { return *Level().Player(); }
    /// Puts an enemy of that id at an offset from the hero, whatever is there.
    Ref<core::EnemyControllerBase> SpawnEnemy(const std::string& id, Vector2 offset,
                                              core::TeleportMode teleportMode = core::TeleportMode::None);

private:
    pp::HeroState _unownedHero;
};

}  // namespace support
