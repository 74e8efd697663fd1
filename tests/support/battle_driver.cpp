/*
 * Takes the whole game into a level and back to the lobby. StartLevel supplies the scenario, boots
 * the game if it is not running, wins the earlier levels and then sets the core state. The change
 * takes effect only after a frame, so the hero and the level can be used once AwaitLevel has
 * returned.
 */
#include "support/battle_driver.h"

#include "battle/utils/level_helper.h"
#include "engine/assets/assets.h"
#include "frame/fsm/core_state.h"
#include "progress/commands/level_commands.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "skills/framework/skills.h"

namespace support {

namespace {

// Counts levels straight through the grades, with 0 for the very first. If the first grade has
// three levels, 4 upgrades give the second level of the second grade. A negative count or one past
// the end throws.
configs::HeroStats StatsAfter(const configs::HeroConfig& hero, int upgrades) {
    for (const configs::HeroGradeConfig& grade : hero.Grades()) {
        for (const configs::HeroLevelConfig& level : grade.Levels()) {
            if (upgrades-- == 0) return level.Stats;
        }
    }
    throw std::out_of_range("The hero has not that many upgrades");
}

}  // namespace

void BattleDriver::StartLevel(const LevelOptions& options) {
    if (options.Scenario)
        engine::Assets::Provide(fmt::format("Levels/{}/Scenario", options.LevelId), *options.Scenario);
    if (!GameSession::IsRunning()) Boot();
    for (int id = 0; id < options.LevelId; ++id) command_processor::WinLevelCommand(id, 0, 0).Execute();

    // Stands in for a hero that the progress does not own. As a member it outlasts this call.
    _unownedHero = pp::HeroState(options.Hero);
    const pp::HeroState* owned = GameSession::PlayerProgress().HeroesState().GetHeroState(options.Hero);
    const configs::HeroConfig& hero = helpers::HeroesHelper::GetHeroConfig(options.Hero);
    const auto [initialStats, currentStats] = helpers::HeroesHelper::GetHeroStats(options.Hero);
    const core::CoreContext context(options.LevelId, owned ? *owned : _unownedHero, hero);
    // Upgrades replace only the current stats; the initial ones still come from the helper.
    GameSession::SetState(Make<fsm::CoreState>(context, initialStats,
                                               options.Upgrades ? StatsAfter(hero, *options.Upgrades) : currentStats));
    AwaitLevel();

    if (!options.Armed) Hero().Skills()->RemoveSkill(hero.UniqueActiveSkillId());
}

void BattleDriver::AwaitLevel() {
    Step();  // a change of state begins at the end of the frame
    Expect("the level", IsIn<fsm::CoreState>);
}

void BattleDriver::LeaveLevel() {
    Level().ExitCore(false);
    AwaitLobby();
}

Ref<core::EnemyControllerBase> BattleDriver::SpawnEnemy(const std::string& id, Vector2 offset,
                                                        core::TeleportMode teleportMode) {
    // The offset counts from where the hero is at this moment.
    const core::EnemySpawnData place(teleportMode, nullptr, Hero().Position() + engine::ToVector3(offset));
    return Await(core::LevelHelper::SpawnEnemy(id, 0, place, {}, /*obstaclesCheck=*/false));
}

}  // namespace support
