#pragma once

#include "frame/configs/config_base.h"
#include "progress/price.h"
#include "progress/reward_base.h"

namespace command_processor {

struct RewardExtensions final {
    /// In order, all for the same reason.
    static void Apply(const configs::Rewards& rewards, pp::PlayerProgress& playerProgress,
                      helpers::ItemChangeReason reason);
};

struct PriceHelper final {
    /// Announces the change, then takes each item of the price.
    static void ApplyPayment(pp::PlayerProgress& playerProgress, const IPrice& price,
                             helpers::ItemChangeReason itemChangeReason);
};

/// Grants, merges and splits lists of rewards.
struct RewardHelper final {
    /// Announces the change first, unless there is nothing to apply.
    static void ApplyRewards(pp::PlayerProgress& playerProgress, const configs::Rewards& rewards,
                             helpers::ItemChangeReason itemChangeReason);
    /// For display: one reward for each kind and item, in order of first appearance. Hero unlocks are left out.
    static configs::Rewards AggregateRewards(const configs::Rewards& rewards);
    /// Deals that many cards among the heroes. Equal counts always give the same split.
    static configs::Rewards ConvertAbstractHeroCardsToRewards(int count);
};

}  // namespace command_processor
