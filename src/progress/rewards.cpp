/*
 * Gives each kind of reward its effect and its look. Apply only forwards to the items, energy or
 * heroes state, so clamping, infinite periods and change events are decided there and not here.
 * GetDescription looks up names and icons when it is called, so the rewards themselves carry just
 * ids and numbers.
 */
#include "progress/rewards.h"

#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/configs/constants.h"
#include "frame/configs/items_config.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "progress/reward_description.h"

namespace command_processor {

using helpers::HeroesHelper;
using helpers::ItemChangeReason;
using helpers::TimeHelper;
using localization::LocaleData;

ENGINE_REGISTER(RewardItem, "CommandProcessor.Rewards.RewardItem")
ENGINE_REGISTER(RewardEnergy, "CommandProcessor.Rewards.RewardEnergy")
ENGINE_REGISTER(RewardInfiniteItem, "CommandProcessor.Rewards.RewardInfiniteItem")
ENGINE_REGISTER(RewardHeroUnlock, "CommandProcessor.Rewards.RewardHeroUnlock")

namespace {

// Shared by counted and infinite items, which differ only in the text that stands for the amount.
RewardDescription DescribeItem(configs::ItemId itemId, std::string countText) {
    const configs::ItemConfig* item = GameSession::Configs().ItemsConfig().Get(itemId);
    // An item without a config ends in an exception, which passes through GetDescription to the
    // screen or command that asked.
    if (!item) throw std::invalid_argument("No config for item " + engine::EnumName(itemId));
    return {item->Name, item->Icon, LocaleData::Constant(std::move(countText))};
}

}  // namespace

RewardDescription RewardItem::GetDescription(RewardDescriptionType) const {
    return DescribeItem(_itemId, std::to_string(_count));
}

void RewardItem::Apply(pp::PlayerProgress& playerProgress, ItemChangeReason itemChangeReason) const {
    // The count is added to what the player has, and a negative one takes away.
    playerProgress.ItemsState.SetDelta(_itemId, _count, itemChangeReason);
}

RewardDescription RewardEnergy::GetDescription(RewardDescriptionType) const {
    // Energy is not looked up among the items, so its name is fixed here and its icon comes from
    // the constants.
    return {"energy", configs::Constants::Instance().EnergyIcon, LocaleData::Constant(std::to_string(_count))};
}

void RewardEnergy::Apply(pp::PlayerProgress& playerProgress, ItemChangeReason itemChangeReason) const {
    // While lives are infinite, AddLives returns at once and the reward changes nothing.
    playerProgress.EnergyState.AddLives(_count, itemChangeReason);
}

RewardDescription RewardInfiniteItem::GetDescription(RewardDescriptionType descriptionType) const {
    const bool isShort = descriptionType == RewardDescriptionType::Short;
    // This is the one kind whose text depends on the description type; the others ignore it.
    return DescribeItem(_itemId, isShort ? TimeHelper::SecondsToDurationTimeShort(_durationSec)
                                         : TimeHelper::SecondsToDurationTime(_durationSec));
}

void RewardInfiniteItem::Apply(pp::PlayerProgress& playerProgress, ItemChangeReason itemChangeReason) const {
    playerProgress.ItemsState.AddInfinite(_itemId, _durationSec, itemChangeReason);
}

RewardDescription RewardHeroUnlock::GetDescription(RewardDescriptionType) const {
    return {HeroesHelper::GetUnlockHeroRewardName(_heroId), HeroesHelper::GetUnlockHeroRewardIcon(_heroId),
            LocaleData::Constant("")};
}

void RewardHeroUnlock::Apply(pp::PlayerProgress& playerProgress, ItemChangeReason) const {
    // The reason goes unused, since the unlock event carries only the hero. Applying the reward
    // again publishes the event again.
    playerProgress.HeroesState.UnlockHero(_heroId);
}

}  // namespace command_processor
