/*
 * Computes what the crew produces and keeps the storage, the period and the crew of the idle mode.
 * Production is not ticked: StoreProducedIdleItems multiplies the present speeds by the seconds
 * since the last store, so it has to run before anything that changes the speeds. The speeds come
 * from the stats, the idle level and the crew's summed hero levels. Times are whole seconds on
 * ProductionClock, and StartIdlePeriod sets the baseline they are measured from.
 */
#include "idle/idle_state.h"

#include <cmath>

#include "frame/configs/all_heroes_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/idle_config.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"
#include "idle/idle_events.h"
#include "progress/clamp_index.h"
#include "progress/player_progress.h"
#include "progress/reward_helper.h"
#include "progress/rewards.h"

namespace pp {

using configs::HeroId;
using configs::ItemId;
using helpers::TimeHelper;

namespace {

constexpr float SecondsPerHour = 3600.f;

const configs::IdleConfig& Config() {
    return GameSession::Configs().IdleConfig();
}

}  // namespace

float IdleState::GetIdleItemProdSpeedPerSec(ItemId item) const {
    // Without a started period nothing is produced, whatever the stats say.
    if (_idlePeriodStartTime == 0) return 0.f;
    switch (item) {
        case ItemId::coin:
            return GetCoinsProdSpeedPerSec();
        case ItemId::IdleResource:
            return GetIdleResourcesProdSpeedPerSec();
        case ItemId::HeroCardAbstract:
            return GetHeroCardsProdSpeedPerSec();
        default:
            return GetPlaceholderProdSpeedPerSec(item);
    }
}

bool IdleState::IsPeriodEnded() const {
    // Strictly greater, so a period of exactly the longest duration has not ended yet. Only the
    // difference becomes a float, not the time stamps.
    return static_cast<float>(GetCurrentPeriodDuration()) > Config().MaxIdlePeriodDuration();
}

configs::Rewards IdleState::GetStoredRewards() const {
    configs::Rewards rewards;
    for (const auto& [item, amount] : _storageItems) {
        // Rounds down, so 2.9 coins give 2 and an amount below 1 gives no reward. The storage
        // itself keeps its fractions, as nothing is taken out here.
        const int count = engine::FloorToInt(amount);
        if (item == ItemId::HeroCardAbstract) {
            const auto cards = command_processor::RewardHelper::ConvertAbstractHeroCardsToRewards(count);
            rewards.insert(rewards.end(), cards.begin(), cards.end());
        } else if (count >= 1) {
            rewards.push_back(std::make_shared<command_processor::RewardItem>(item, count));
        }
    }
    return rewards;
}

const configs::VehicleConfig& IdleState::GetCurrentVehicleConfig() const {
    return Config().Vehicles().at(_idleStats.VehicleIndex);
}

bool IdleState::HasEmptySlot() const {
    return std::ssize(_assignedHeroes) < GetCurrentVehicleConfig().HeroSlotsCount();
}

bool IdleState::CanAssignHeroes() const {
    // With 3 seats and 2 unlocked heroes who are both seated, a seat is free but nobody is left to
    // fill it.
    return HasEmptySlot() && std::ssize(_assignedHeroes) < GameSession::PlayerProgress().HeroesState().UnlockedCount();
}

int IdleState::GetAssignedHeroesLevelsSum() const {
    int sum = 0;
    for (const HeroId heroId : _assignedHeroes) {
        // Stored levels count from 0: two heroes at 0 and 4 add 1 + 5 = 6. A hero without a state
        // adds nothing.
        if (IHeroState* hero = GameSession::PlayerProgress().HeroesState().GetHeroState(heroId))
            sum += hero->GetCurrentLevelGlobal() + 1;
    }
    return sum;
}

int IdleState::GetHeroesPower() const {
    return GetAssignedHeroesLevelsSum() * Config().HeroesPowerDisplayMult();
}

void IdleState::StartIdlePeriod() {
    _idlePeriodStartTime = _lastProducedItemsStoredTime = TimeHelper::NowTotalSeconds();
    // Without this reset the clock would run ahead of the new start time, and the period would
    // begin with that time already produced.
    _addedProductionTime = 0;
    events::GlobalEventManager::Publish(events::IdlePeriodStartedEvent{});
}

void IdleState::StoreProducedIdleItems() {
    const std::int64_t clock = ProductionClock();
    // Added as integers: a float cannot hold a time stamp to the second.
    const std::int64_t periodEnd = _idlePeriodStartTime + engine::TruncateToInt(Config().MaxIdlePeriodDuration());
    // Time past the period's end earns nothing. With a start at 1000, a longest duration of 3600,
    // a last store at 4000 and the clock at 5000, it counts 4600 - 4000 = 600 seconds.
    const std::int64_t seconds = std::min(clock, periodEnd) - _lastProducedItemsStoredTime;
    // Also covers a clock that was set back: the storage and the last stored time stay as they
    // are.
    if (seconds <= 0) return;

    // Items without an entry in the production configs are not credited, coins included.
    for (const auto& [item, production] : Config().IdleItemProductionConfigs()) {
        _storageItems[item] += GetIdleItemProdSpeedPerSec(item) * static_cast<float>(seconds);
    }
    // The clock, not the period's end: once past the end, further calls get a negative span and
    // add nothing.
    _lastProducedItemsStoredTime = clock;
}

void IdleState::FitToConfig() {
    _currentLevel = ClampIndex(_currentLevel, Config().Levels());
    // The vehicle is settled before the crew, because HasEmptySlot counts its seats.
    _idleStats.VehicleIndex = ClampIndex(_idleStats.VehicleIndex, Config().Vehicles());
    // The list is emptied first and refilled in its old order, so the tests below see just the
    // heroes kept so far. With 2 seats, owned heroes 5, 5, 8, 9 become 5, 8.
    for (const HeroId heroId : std::exchange(_assignedHeroes, {})) {
        const bool isOwned = GameSession::Configs().AllHeroes().GetHeroConfig(heroId) &&
                             GameSession::PlayerProgress().HeroesState().IsHeroUnlocked(heroId);
        if (isOwned && !IsHeroAssigned(heroId) && HasEmptySlot()) AssignHero(heroId);
    }
}

std::int64_t IdleState::ProductionClock() const {
    // The added seconds push the clock ahead of real time, which lengthens the period's duration
    // and the production alike.
    return TimeHelper::NowTotalSeconds() + _addedProductionTime;
}

float IdleState::GetCoinsProdSpeedPerSec() const {
    return SpeedOfDailyRates(_idleStats.CoinsRate, Config().CoinsBusBaseRate(), Config().CoinsBusFactor(),
                             Config().CoinsHeroFactor());
}

float IdleState::GetIdleResourcesProdSpeedPerSec() const {
    return SpeedOfDailyRates(_idleStats.IdleResourcesRate, Config().IdleResourcesBusBaseRate(),
                             Config().IdleResourcesBusFactor(), Config().IdleResourcesHeroFactor());
}

float IdleState::GetHeroCardsProdSpeedPerSec() const {
    return SpeedOfDailyRates(_idleStats.HeroCardsRate, Config().HeroCardsBusBaseRate(), Config().HeroCardsBusFactor(),
                             Config().HeroCardsHeroFactor());
}

float IdleState::GetPlaceholderProdSpeedPerSec(ItemId item) const {
    const configs::IdleItemProductionConfig* production = Config().IdleItemProductionConfigs().TryGet(item);
    if (!production) return 0.f;
    // Either the summed levels or the head count. Three heroes, a multiplier of 2 and no level
    // scaling make 6 an hour, as these rates are hourly, unlike the daily ones below.
    auto sum = static_cast<float>(production->IsMultipliedByHeroLevel() ? GetAssignedHeroesLevelsSum()
                                                                        : std::ssize(_assignedHeroes));
    // The coins rate, which grows with the idle level, stands in for it.
    if (production->IsMultipliedByIdleLevel()) sum *= _idleStats.CoinsRate;
    return sum * production->Multiplier() / SecondsPerHour;
}

float IdleState::SpeedOfDailyRates(float rate, float baseRate, float factor, float heroFactor) const {
    // An empty crew produces nothing, even though the rate and the vehicle's share would be above
    // zero.
    if (_assignedHeroes.empty()) return 0.f;
    // Grows by the factor with each idle level, and is the bare base rate at level 0. Base 50,
    // factor 2 and level 3 give 400; with a rate of 100 and a crew share of 10 * 6 = 60 that is
    // 560 a day.
    const float vehicle = baseRate * std::pow(factor, static_cast<float>(_currentLevel));
    const float crew = heroFactor * static_cast<float>(GetAssignedHeroesLevelsSum());
    return (rate + vehicle + crew) / static_cast<float>(TimeHelper::SecondsPerDay);
}

}  // namespace pp
