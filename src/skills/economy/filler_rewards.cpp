/*
 * Turns a number of filler rewards into health or coins for the hero, using the level's constants.
 */
#include "skills/economy/filler_rewards.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/managers/coin_manager.h"
#include "characters/hero/player_controller.h"

namespace core {

namespace {

float HealthOfHeals(int count) {
    const Core& level = Core::Instance();
    const auto percents = static_cast<float>(level.Constants().HealRewardPercents);
    // Rounded to a whole number: 2 heals of 15 percent at a maximum of 250 give 75.
    return std::nearbyint(level.DefaultPlayer()->HealthMax() * static_cast<float>(count) * percents / 100.f);
}

}  // namespace

bool FillerRewards::IsPlayerFullHealth(int promisedHeals) {
    const PlayerController& hero = *Core::Instance().DefaultPlayer();
    // Heals promised but not yet given count as health: 70 of 100 with 3 promised heals of 10 is
    // full.
    return hero.Health() + HealthOfHeals(1) * static_cast<float>(promisedHeals) >= hero.HealthMax();
}

void FillerRewards::GiveHeals(int count) {
    Core::Instance().DefaultPlayer()->Heal(HealthOfHeals(count));
}

void FillerRewards::GiveCoins(int count) {
    Core::Instance().CoinManager().Increment(count * Core::Instance().Constants().CoinsRewardCount);
}

}  // namespace core
