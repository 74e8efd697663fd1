#pragma once

#include <cstdint>

#include "engine/core/fields.h"

namespace pp {

/// Where the player is in the cycle of daily rewards. A missed day does not break it.
class DailyBonusState final {
public:
    std::int64_t GetLastClaimedDailyBonusDay() const { return _lastClaimedDay; }
    /// The index of the day to claim next. A stored one that lies outside the cycle reads as 0.
    int GetCurrentDaysCount() const;

    void OnClaimed();

private:
    int _claimedDaysCount = 0;
    std::int64_t _lastClaimedDay = 0;
    ENGINE_RECORD(DailyBonusState, _claimedDaysCount, _lastClaimedDay)
};

using IDailyBonusState = const DailyBonusState;

}  // namespace pp
