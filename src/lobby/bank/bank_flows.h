#pragma once

#include "frame/configs/config_base.h"
#include "frame/configs/item_id.h"
#include "services/ads/ads_constants.h"

namespace lobby {

/// The steps that the bank's offers share.
struct BankFlows final {
    /// Asks whether the player really wants to buy.
    static void Confirm(Callback<> onYes);
    static void PointToCrystals();

    static bool IsVideoReady();
    /// Whether it was watched to its end.
    static Task<bool> WatchVideo(ads::AdsConstants::Source source);

    static configs::Icon IconOf(configs::ItemId item);
    /// Empty when there is no reward.
    static std::string FirstCountText(const configs::Rewards& rewards);
};

}  // namespace lobby
