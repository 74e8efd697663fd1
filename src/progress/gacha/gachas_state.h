#pragma once

#include <deque>

#include "progress/states/daily_ad_views.h"

namespace pp {

/// How often one chest has been opened, which is what seeds its next draw.
class GachaState final : public DailyAdViews {
public:
    explicit GachaState(std::string id) : _id(std::move(id)) {}
    GachaState() = default;

    const std::string& ID() const { return _id; }
    std::int64_t LasDayClaimedByAds() const { return _lastDayClaimedByAds; }
    int ClaimedTimes() const { return _claimedTimes; }
    bool IsAdsAvailable() const;

    void ClaimByAdsNow();
    void ClaimByKeysNow() { Claim(); }
    void ClaimByCrystalsNow() { Claim(); }

private:
    void Claim();

    std::string _id;
    std::int64_t _lastDayClaimedByAds = 0;  // part of the file format, and never written
    int _claimedTimes = 0;
    ENGINE_FIELDS(GachaState, DailyAdViews, _id, _lastDayClaimedByAds, _claimedTimes)
};

using IGachaState = const GachaState;

/// One record for each chest that has been asked about.
class GachasState final {
public:
    IGachaState& Get(const std::string& id) const { return GetOrCreate(id); }
    bool IsAdsAvailable(const std::string& id) const { return Get(id).IsAdsAvailable(); }
    int GetAdsViewsCountToday(const std::string& id) const { return Get(id).GetAdViewCountToday(); }

    GachaState& GetInternal(const std::string& id) { return GetOrCreate(id); }
    void ClaimByKeys(const std::string& id) { GetInternal(id).ClaimByKeysNow(); }
    void ClaimByAds(const std::string& id) { GetInternal(id).ClaimByAdsNow(); }
    void ClaimByCrystals(const std::string& id) { GetInternal(id).ClaimByCrystalsNow(); }

private:
    GachaState& GetOrCreate(const std::string& id) const;

    // Even a query adds an empty record, and may do so while another record is in use.
    mutable std::deque<GachaState> _gachas;
    ENGINE_RECORD(GachasState, _gachas)
};

using IGachasState = const GachasState;

}  // namespace pp

namespace events {

/// A chest was opened, in whichever way.
struct GachaClaimedEvent final {
    std::string Id;
};

}  // namespace events
