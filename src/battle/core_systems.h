/*
 * Gathers a level's configuration, random source, input and managers into one nested struct of
 * Core. Members are constructed in the order they are declared and destroyed in reverse, so the
 * configuration and constants exist before the managers and outlast them. Moving a line changes
 * which members another one may use while it is built or torn down.
 */
#pragma once

#include <optional>

#include "battle/core.h"
#include "battle/managers/coin_manager.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "battle/managers/frame_manager.h"
#include "battle/managers/game_statistics_manager.h"
#include "battle/managers/gem_manager.h"
#include "battle/managers/idle_resources_manager.h"
#include "battle/managers/recover_manager.h"
#include "characters/base/character_input_base.h"
#include "frame/engine/seeded_random.h"

namespace core {

/// What the level owns. It is kept out of `core.h`, which nearly everything in a level includes.
struct Core::Systems {
    explicit Systems(int levelId);

    // A raw pointer that this struct does not free, so the configuration has to outlive it.
    const configs::LevelConfig* LevelConfig;
    std::shared_ptr<CoreConstants> Constants;
    std::shared_ptr<core::LevelStructure> LevelStructure;
    utils::SeededRandom Random;
    std::optional<JoystickInput> Input;

    // The `core::` prefix is needed because the member takes its type's name and hides it inside
    // the struct.
    core::FrameManager FrameManager;
    core::GemManager GemManager;
    core::CoinManager CoinManager;
    core::IdleResourcesManager IdleResourcesManager;
    core::RecoverManager RecoverManager;
    core::GameStatisticsManager GameStatisticsManager;
    std::optional<core::EnemyDifficultyManager> EnemyDifficultyManager;

    Owned<CorePoolingManager> PoolingManager;
    Owned<core::SkillManager> SkillManager;
    Owned<CoreActionQueueManager> ActionQueueManager;
    Owned<core::PauseManager> PauseManager;
    Owned<level_scenarios::LevelDirector> LevelDirector;
    Owned<core::LevelTaskManager> LevelTaskManager;
    Owned<core::EnemiesManager> EnemiesManager;
    Owned<core::SpawnManager> SpawnManager;
    Owned<core::BossModeManager> BossModeManager;
    Owned<core::BattleRoyaleManager> BattleRoyaleManager;
    Owned<core::EnemyTargetManager> EnemyTargetManager;
    Owned<core::FieldItemsManager> FieldItemsManager;
    Owned<core::PlayerStatsManager> PlayerStatsManager;
    Owned<configs::HeroBubbleManager> HeroBubbleManager;
};

}  // namespace core
