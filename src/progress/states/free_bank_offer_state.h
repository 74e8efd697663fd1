#pragma once

#include "progress/states/daily_ad_views.h"

namespace pp {

/// The bank's bonus offer: free once a day, and a few more times for a video.
class FreeBankOfferState final : public DailyAdViews {
public:
    bool IsFreeAvailable() const;
    bool IsAdsAvailable() const;

    void FreeClaimNow();

private:
    std::int64_t _lastFreeClaimTimestamp = 0;
    ENGINE_FIELDS(FreeBankOfferState, DailyAdViews, _lastFreeClaimTimestamp)
};

using IFreeBankOfferState = const FreeBankOfferState;

}  // namespace pp
