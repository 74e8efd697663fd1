/*
 * Works out the lives from the clock whenever they are asked for, so no timer has to add them.
 * Spending a regular life moves the refill moment one period later, and gaining one moves it a
 * period earlier. An infinite period overrides this: until it ends, spending and gaining return
 * early and publish nothing.
 */
#include "progress/states/energy_state.h"

#include "frame/configs/configs.h"
#include "frame/configs/constants.h"
#include "frame/configs/main_config.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"

namespace pp {

using events::EnergyCountChangedEvent;
using events::GlobalEventManager;
using helpers::TimeHelper;

namespace {

int EnergyMax() {
    return GameSession::Configs().Main().EnergyMax();
}

std::int64_t SecondsPerLife() {
    return GameSession::Configs().Main().SecondsForRefillOneLife();
}

}  // namespace

bool EnergyState::IsInfiniteLives() const {
    // At the very second of the end, lives are finite again.
    return TimeHelper::NowTotalSeconds() < _infinitуLivesTimeEnd;
}

std::int64_t EnergyState::GetSecondsOfRemainInfinity() const {
    if (IsInfiniteLives()) return _infinitуLivesTimeEnd - TimeHelper::NowTotalSeconds();
    engine::LogError("Lives state is NOT infinite - but seconds of remain infinity asked");
    return -1;
}

int EnergyState::GetCurrentLives() const {
    if (IsInfiniteLives()) return configs::Constants::InfiniteLivesCount;
    // The sum is made in double because adding two ints near the limit could overflow.
    if (_extraLives > 0) return engine::TruncateToInt(static_cast<double>(EnergyMax()) + _extraLives);
    // Rounding up counts a partly refilled life as missing. With 5 lives at most, 600 seconds each
    // and 700 to go, 2 are missing and 3 are left.
    const int missing =
        engine::CeilToInt(static_cast<double>(GetSecondsToRefillAllLives()) / static_cast<double>(SecondsPerLife()));
    // A clock that was set back can put the refill further away than all the lives take.
    return EnergyMax() - std::clamp(missing, 0, EnergyMax());
}

std::int64_t EnergyState::GetSecondsLeftToNextLife() const {
    // The remainder is the part of the life now refilling: 700 seconds to go at 600 each leaves
    // 100.
    return GetCurrentLives() >= EnergyMax() ? -1 : GetSecondsToRefillAllLives() % SecondsPerLife();
}

std::int64_t EnergyState::GetSecondsToRefillAllLives() const {
    return _livesRefillTimeEnd - TimeHelper::NowTotalSeconds();
}

bool EnergyState::IsAdViewsAvailable() const {
    return GetAdViewCountToday() < GameSession::Configs().Main().EnergyForAdsViewDayLimit();
}

void EnergyState::RemoveEnergy(int count, helpers::ItemChangeReason reason) {
    if (IsInfiniteLives()) return;
    // When the extra lives cover the whole cost, the refill moment stays untouched.
    if (_extraLives > 0 && _extraLives >= count) {
        _extraLives -= count;
    } else {
        // The event then tells only of the regular lives' share.
        count -= std::max(std::exchange(_extraLives, 0), 0);
        // With full lives the stored moment may be long past, and counting from it would refill
        // the spent lives too early. Taking 3 with 1 extra life and the rest full sets it two
        // periods from now.
        _livesRefillTimeEnd = std::max(_livesRefillTimeEnd, TimeHelper::NowTotalSeconds()) + count * SecondsPerLife();
    }
    GlobalEventManager::Publish(EnergyCountChangedEvent(-count, reason));
}

void EnergyState::AddLives(int count, helpers::ItemChangeReason reason) {
    if (IsInfiniteLives()) return;
    // The current lives already include the extra ones, so the surplus replaces the old extra
    // count. With a maximum of 5, having 4 and adding 3 gives 2 extra.
    const int surplus = engine::TruncateToInt(static_cast<double>(GetCurrentLives()) + count - EnergyMax());
    if (surplus >= 0) {
        _livesRefillTimeEnd = TimeHelper::NowTotalSeconds();
        _extraLives = surplus;
    } else {
        // Moving the moment keeps the progress of the life now refilling: at 600 seconds each, 700
        // to go becomes 100 after one life.
        _livesRefillTimeEnd -= count * SecondsPerLife();
    }
    GlobalEventManager::Publish(EnergyCountChangedEvent(count, reason));
}

void EnergyState::AddInfiniteLives(int durationSeconds, helpers::ItemChangeReason) {
    // A running period is extended and a finished one starts from now. No event is published.
    _infinitуLivesTimeEnd = std::max(_infinitуLivesTimeEnd, TimeHelper::NowTotalSeconds()) + durationSeconds;
}

}  // namespace pp
