/*
 * Feeds coin pickups into the level currency; the configured per-level multiplier is fixed at
 * construction, while the hero's coin stat is read afresh at each pickup.
 */
#include "battle/managers/coin_manager.h"

#include "battle/core.h"
#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "frame/game_session.h"
#include "skills/framework/player_stats_manager.h"

namespace core {

CoinManager::CoinManager(int levelId) : LevelCurrency(GameSession::Configs().Main().CoreCoinsMultPerLevel(), levelId) {}

void CoinManager::Increment(int val) {
    Add(Core::Instance().PlayerStatsManager().CollectedCoins().Value() * static_cast<float>(val));
}

}  // namespace core
