/*
 * Passes the configured per-level multiplier to the base class, which does the scaling and
 * counting.
 */
#include "battle/managers/idle_resources_manager.h"

#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "frame/game_session.h"

namespace core {

IdleResourcesManager::IdleResourcesManager(int levelId)
    : LevelCurrency(GameSession::Configs().Main().CoreIdleResourcesMultPerLevel(), levelId) {}

}  // namespace core
