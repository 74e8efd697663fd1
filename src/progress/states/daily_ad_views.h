#pragma once

#include <cstdint>

#include "engine/core/fields.h"

namespace pp {

/// Counts the videos watched for one offer on the current UTC day. The base of each state that has such an offer.
class DailyAdViews {
public:
    int GetAdViewCountToday() const;
    void AdsClaimNow();

private:
    std::int64_t _lastAdClaimTimestamp = 0;
    int _adViewCount = 0;  // on the day of the last claim
    ENGINE_RECORD(DailyAdViews, _lastAdClaimTimestamp, _adViewCount)
};

}  // namespace pp
