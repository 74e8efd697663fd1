/*
 * Builds a level's managers in two steps and gives access to them. The `Systems` constructor finds
 * the level's config, seeds the random source and makes the coin and idle resource managers from
 * the level's id; `CreateManagers` then makes the managers held by pointer. The accessors return
 * references into `Systems`, so each works only once its own part has been made. The level
 * structure and the constants are checked on each call, which throws while they are absent.
 */
#include "battle/core_systems.h"

#include "battle/boss/boss_mode_manager.h"
#include "battle/loot/field_items_manager.h"
#include "battle/managers/core_action_queue_manager.h"
#include "battle/managers/core_pooling_manager.h"
#include "battle/managers/enemies_manager.h"
#include "battle/managers/enemy_target_manager.h"
#include "battle/managers/level_task_manager.h"
#include "battle/managers/pause_manager.h"
#include "battle/spawning/spawn_manager.h"
#include "battle/zones/battle_royale_manager.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/hero_bubble_manager.h"
#include "frame/game_session.h"
#include "scenarios/level_director.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/player_stats_manager.h"

namespace core {

namespace {

std::int32_t SeedFromClock() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Counts steps of 100 nanoseconds and keeps the low 32 bits, so a seed may be negative and the
    // seeds repeat after 2^32 steps, about 429 seconds. Starts one second apart differ by
    // 10,000,000.
    return static_cast<std::int32_t>(std::chrono::duration_cast<Ticks>(Clock::UtcNow().time_since_epoch()).count());
}

template <class T>
T& Loaded(const std::shared_ptr<T>& asset) {
    if (!asset) throw std::logic_error("The level has not loaded that yet");
    return *asset;
}

}  // namespace

Core::Systems::Systems(int levelId)
    : LevelConfig(GameSession::Configs().AllLevelsConfig().GetLevelConfig(levelId)),
      Random(SeedFromClock()),
      CoinManager(levelId),
      IdleResourcesManager(levelId) {
    // An unknown level shows up as a null config. The check runs after the member initializers, so
    // the coin and idle resource managers have already been built with that id; the exception
    // destroys them again.
    if (!LevelConfig) throw std::out_of_range(fmt::format("There is no level {}", levelId));
}

// Needs `_systems`, whose config supplies the task list. A manager whose constructor asks the
// level for another pointer-held one can reach only those made above it, so mind the order when
// moving lines.
void Core::CreateManagers() {
    Systems& systems = *_systems;
    systems.PoolingManager = Make<CorePoolingManager>();
    systems.SkillManager = Make<core::SkillManager>(_context.AvailableSkills);
    systems.ActionQueueManager = Make<CoreActionQueueManager>();
    systems.PauseManager = Make<core::PauseManager>();
    systems.LevelDirector = Make<level_scenarios::LevelDirector>();
    systems.LevelTaskManager = Make<core::LevelTaskManager>(LevelConfig().Id(), LevelConfig().GetAllTasks());
    systems.EnemiesManager = Make<core::EnemiesManager>();
    systems.SpawnManager = Make<core::SpawnManager>();
    systems.BossModeManager = Make<core::BossModeManager>();
    systems.BattleRoyaleManager = Make<core::BattleRoyaleManager>();
    systems.EnemyTargetManager = Make<core::EnemyTargetManager>();
    systems.FieldItemsManager = Make<core::FieldItemsManager>();
    systems.PlayerStatsManager = Make<core::PlayerStatsManager>(_heroCurrentStats);
    systems.HeroBubbleManager = Make<configs::HeroBubbleManager>();
}

const configs::LevelConfig& Core::LevelConfig() const {
    // Needs no null check, as the `Systems` constructor throws when the level has no config.
    return *_systems->LevelConfig;
}

LevelStructure& Core::LevelStructure() const {
    return Loaded(_systems->LevelStructure);
}

const CoreConstants& Core::Constants() const {
    return Loaded(_systems->Constants);
}

utils::IRandom& Core::Random() const {
    // All callers share this one generator, so each draw changes what the next caller gets.
    return _systems->Random;
}

CharacterInputBase& Core::Input() const {
    return _systems->Input.value();
}

CoreActionQueueManager& Core::ActionQueueManager() const {
    return *_systems->ActionQueueManager;
}

BattleRoyaleManager& Core::BattleRoyaleManager() const {
    return *_systems->BattleRoyaleManager;
}

BossModeManager& Core::BossModeManager() const {
    return *_systems->BossModeManager;
}

CoinManager& Core::CoinManager() const {
    return _systems->CoinManager;
}

EnemiesManager& Core::EnemiesManager() const {
    return *_systems->EnemiesManager;
}

EnemyDifficultyManager& Core::EnemyDifficultyManager() const {
    // `CreateManagers` fills neither this nor `Input`, so its having run does not show that either
    // is there.
    return _systems->EnemyDifficultyManager.value();
}

EnemyTargetManager& Core::EnemyTargetManager() const {
    return *_systems->EnemyTargetManager;
}

FieldItemsManager& Core::FieldItemsManager() const {
    return *_systems->FieldItemsManager;
}

FrameManager& Core::FrameManager() const {
    return _systems->FrameManager;
}

GameStatisticsManager& Core::GameStatisticsManager() const {
    return _systems->GameStatisticsManager;
}

GemManager& Core::GemManager() const {
    return _systems->GemManager;
}

configs::HeroBubbleManager& Core::HeroBubbleManager() const {
    return *_systems->HeroBubbleManager;
}

IdleResourcesManager& Core::IdleResourcesManager() const {
    return _systems->IdleResourcesManager;
}

level_scenarios::LevelDirector& Core::LevelDirector() const {
    return *_systems->LevelDirector;
}

LevelTaskManager& Core::LevelTaskManager() const {
    return *_systems->LevelTaskManager;
}

PauseManager& Core::PauseManager() const {
    return *_systems->PauseManager;
}

PlayerStatsManager& Core::PlayerStatsManager() const {
    return *_systems->PlayerStatsManager;
}

CorePoolingManager& Core::PoolingManager() const {
    return *_systems->PoolingManager;
}

RecoverManager& Core::RecoverManager() const {
    return _systems->RecoverManager;
}

SkillManager& Core::SkillManager() const {
    return *_systems->SkillManager;
}

// The reference is borrowed, as with the other managers, and must not be kept beyond the life of
// `_systems`.
SpawnManager& Core::SpawnManager() const {
    return *_systems->SpawnManager;
}

}  // namespace core
