/*
 * Derives today's count from the day of the last claim, so nothing has to run at midnight.
 */
#include "progress/states/daily_ad_views.h"

#include "frame/utils/time_helper.h"

namespace pp {

using helpers::TimeHelper;

int DailyAdViews::GetAdViewCountToday() const {
    return TimeHelper::TotalSecondsToTotalDays(_lastAdClaimTimestamp) < TimeHelper::NowTotalDays() ? 0 : _adViewCount;
}

void DailyAdViews::AdsClaimNow() {
    // Read before the timestamp moves, or an earlier day's views would count as today's.
    _adViewCount = GetAdViewCountToday() + 1;
    _lastAdClaimTimestamp = TimeHelper::NowTotalSeconds();
}

}  // namespace pp
