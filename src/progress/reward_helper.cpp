/*
 * Turns reward lists and prices into changes of the player's progress, and condenses lists into
 * fewer entries. Payments and grants share one path: a price becomes item rewards with negative
 * counts, and their Apply reaches ItemsState just as a grant does. In both cases the coming change
 * is published before the first count moves. The merging and dealing functions leave the progress
 * alone and return new lists.
 */
#include "progress/reward_helper.h"

#include <typeindex>

#include "frame/configs/configs.h"
#include "frame/configs/idle_config.h"
#include "frame/engine/random_utils.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "progress/rewards.h"

namespace command_processor {

using configs::ItemId;
using helpers::ItemChangeReason;

void RewardExtensions::Apply(const configs::Rewards& rewards, pp::PlayerProgress& playerProgress,
                             ItemChangeReason reason) {
    // Entries are used without a null check, so the list must hold none.
    for (const auto& reward : rewards) reward->Apply(playerProgress, reason);
}

void PriceHelper::ApplyPayment(pp::PlayerProgress& playerProgress, const IPrice& price,
                               ItemChangeReason itemChangeReason) {
    events::GlobalEventManager::Publish(events::ItemsCountWillChangeEvent{});
    // A price of 30 is applied as a count of -30. ItemsState stops at 0, so paying 30 out of 20
    // leaves 0 and does not fail; whether the player can pay has to be settled earlier.
    for (const auto& [itemId, count] : price.ToDictionary())
        RewardItem(itemId, -count).Apply(playerProgress, itemChangeReason);
}

void RewardHelper::ApplyRewards(pp::PlayerProgress& playerProgress, const configs::Rewards& rewards,
                                ItemChangeReason itemChangeReason) {
    if (rewards.empty()) return;
    events::GlobalEventManager::Publish(events::ItemsCountWillChangeEvent{});
    RewardExtensions::Apply(rewards, playerProgress, itemChangeReason);
}

configs::Rewards RewardHelper::AggregateRewards(const configs::Rewards& rewards) {
    // Kinds come first and items second, so the result is grouped: item A 5, energy 3, item B 1,
    // item A 2 gives A 7, B 1, energy 3.
    OrderedMap<std::type_index, OrderedMap<ItemId, int>> sums;
    for (const auto& reward : rewards) {
        if (const auto* item = dynamic_cast<const RewardItem*>(reward.get())) {
            sums[typeid(RewardItem)][item->ItemId()] += item->Count();
        } else if (const auto* energy = dynamic_cast<const RewardEnergy*>(reward.get())) {
            // Energy belongs to no item, so its counts all meet under the default id, which is
            // dropped again when the reward is rebuilt.
            sums[typeid(RewardEnergy)][ItemId{}] += energy->Count();
        } else if (const auto* infinite = dynamic_cast<const RewardInfiniteItem*>(reward.get())) {
            sums[typeid(RewardInfiniteItem)][infinite->ItemId()] += infinite->DurationSec();
        }
    }

    configs::Rewards merged;
    for (const auto& [kind, items] : sums) {
        for (const auto& [itemId, sum] : items) {
            if (kind == typeid(RewardItem)) {
                merged.push_back(std::make_shared<RewardItem>(itemId, sum));
            } else if (kind == typeid(RewardEnergy)) {
                merged.push_back(std::make_shared<RewardEnergy>(sum));
            } else {
                // Only the three kinds summed above get here, so this branch must be an infinite
                // item. A further kind needs a branch in both loops.
                merged.push_back(std::make_shared<RewardInfiniteItem>(itemId, sum));
            }
        }
    }
    return merged;
}

configs::Rewards RewardHelper::ConvertAbstractHeroCardsToRewards(int count) {
    const auto& weights = GameSession::Configs().IdleConfig().HeroCardRandomWeights();
    // A new generator with a fixed seed on each call makes the split repeatable, so what was shown
    // beforehand matches what is granted, as long as the weights stay the same.
    utils::SeededRandom random(0);
    OrderedMap<ItemId, int> tallies;
    // One draw is made for each card: A, B, A becomes two cards of A and one of B. A count of 0 or
    // less gives an empty list.
    for (int i = 0; i < count; ++i) ++tallies[utils::RandomUtils::GetRandomWithWeight(random, weights)];

    configs::Rewards cards;
    for (const auto& [itemId, tally] : tallies) cards.push_back(std::make_shared<RewardItem>(itemId, tally));
    return cards;
}

}  // namespace command_processor
