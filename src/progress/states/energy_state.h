#pragma once

#include "progress/item_change_reason.h"
#include "progress/states/daily_ad_views.h"

namespace pp {

/// The lives that starting a level costs. The regular ones are not counted but derived from the moment at which they
/// will be full again; extra lives lie above the maximum and are spent first.
class EnergyState final : public DailyAdViews {
public:
    bool IsInfiniteLives() const;
    /// Logs an error and gives -1 unless lives are infinite.
    std::int64_t GetSecondsOfRemainInfinity() const;
    int GetCurrentLives() const;
    /// -1 when the lives are full.
    std::int64_t GetSecondsLeftToNextLife() const;
    /// Negative once past.
    std::int64_t GetSecondsToRefillAllLives() const;
    bool IsAdViewsAvailable() const;
    int GetAdViewPerformedCountToday() const { return GetAdViewCountToday(); }

    /// These two do nothing while lives are infinite.
    void RemoveEnergy(int count, helpers::ItemChangeReason reason);
    void AddLives(int count, helpers::ItemChangeReason reason);
    void AddInfiniteLives(int durationSeconds, helpers::ItemChangeReason reason);

private:
    std::int64_t _livesRefillTimeEnd = 0;
    int _extraLives = 0;
    // The "у" in this name is Cyrillic, and saved games have it so.
    std::int64_t _infinitуLivesTimeEnd = 0;
    ENGINE_FIELDS(EnergyState, DailyAdViews, _livesRefillTimeEnd, _extraLives, _infinitуLivesTimeEnd)
};

using IEnergyState = const EnergyState;

}  // namespace pp
