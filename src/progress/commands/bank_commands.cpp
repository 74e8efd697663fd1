/*
 * Changes the player's progress for bank purchases, free and ad offers, and energy. Each command
 * names its checks and leaves it to BaseCommand::Execute to run them before ExecuteInternal, which
 * therefore does not repeat them. Prices are applied as negative amounts and goods as rewards,
 * both with a reason for the change.
 */
#include "progress/commands/bank_commands.h"

#include "engine/core/register.h"
#include "frame/configs/bank_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"
#include "progress/reward_helper.h"
#include "progress/rewards.h"

namespace command_processor {

using events::GlobalEventManager;
using helpers::ItemChangeReason;

ENGINE_REGISTER(BuyBankItemCommand, "CommandProcessor.Commands.BuyBankItemCommand")
ENGINE_REGISTER(ClaimFreeBankOffer, "CommandProcessor.Commands.ClaimFreeBankOffer")
ENGINE_REGISTER(ApplyAdsBankOfferCommand, "CommandProcessor.Commands.ApplyAdsBankOfferCommand")
ENGINE_REGISTER(BuyEnergyCommand, "CommandProcessor.Commands.BuyEnergyCommand")
ENGINE_REGISTER(ClaimForAdsEnergyCommand, "CommandProcessor.Commands.ClaimForAdsEnergyCommand")

namespace {

// Both bonus offers grant the same configured rewards and differ only in the claim recorded and
// the reason passed. The event follows the rewards, so its listeners find them already applied.
void GrantBonusOffer(pp::PlayerProgress& progress, ItemChangeReason reason) {
    RewardExtensions::Apply(GameSession::Configs().Main().BonusBankOfferRewards(), progress, reason);
    GlobalEventManager::Publish(events::BonusBankOfferClaimedEvent{});
}

}  // namespace

BaseCommand::Preconditions BuyBankItemCommand::GetPreconditionFuncs() const {
    // Existence comes first, so the price check, and ExecuteInternal with its unguarded
    // dereference, are reached only with a known id.
    return {[this] { return RequirementChecks::BankItemExists(_id); },
            [this] { return RequirementChecks::CheckEnoughItemsToBuyBankItem(_id); }};
}

void BuyBankItemCommand::ExecuteInternal() const {
    const configs::BankItemConfig& item = *GameSession::Configs().BankConfig().GetBankItem(_id);
    // Published before anything is paid or granted, so a listener that runs at once still sees the
    // old balance.
    GlobalEventManager::Publish(events::BankItemPurchaseCompleteEvent{_id});
    // SetDelta is given a signed change: a price of 50 is passed as -50.
    PlayerProgress().ItemsState.SetDelta(item.Price().ItemId(), -item.Price().Count(), ItemChangeReason::BankItemBuy);
    RewardExtensions::Apply(item.Rewards(), PlayerProgress(), ItemChangeReason::BankItemBuy);
}

BaseCommand::Preconditions ClaimFreeBankOffer::GetPreconditionFuncs() const {
    return {RequirementChecks::CheckFreeBankOfferIsAvailable};
}

void ClaimFreeBankOffer::ExecuteInternal() const {
    // The claim is recorded before the rewards, so listeners of the bonus event find the offer
    // already used.
    PlayerProgress().FreeBankOfferState.FreeClaimNow();
    GrantBonusOffer(PlayerProgress(), ItemChangeReason::FreeBankOffer);
}

BaseCommand::Preconditions ApplyAdsBankOfferCommand::GetPreconditionFuncs() const {
    return {RequirementChecks::CheckAdsBankOfferIsAvailable};
}

void ApplyAdsBankOfferCommand::ExecuteInternal() const {
    // Records an ad claim, separate from the free one. No ad is started here.
    PlayerProgress().FreeBankOfferState.AdsClaimNow();
    GrantBonusOffer(PlayerProgress(), ItemChangeReason::AdBankOffer);
}

BaseCommand::Preconditions BuyEnergyCommand::GetPreconditionFuncs() const {
    return {RequirementChecks::CheckEnoughItemsToBuyEnergy};
}

void BuyEnergyCommand::ExecuteInternal() const {
    const configs::MainConfig& config = GameSession::Configs().Main();
    RewardEnergy(config.BuyEnergyCount()).Apply(PlayerProgress(), ItemChangeReason::BankItemBuy);
    const Price& price = config.BuyEnergyPrice();
    // The payment is a reward with a negative count: a price of 20 is applied as -20.
    RewardItem(price.ItemId(), -price.Count()).Apply(PlayerProgress(), ItemChangeReason::BuyEnergy);
}

BaseCommand::Preconditions ClaimForAdsEnergyCommand::GetPreconditionFuncs() const {
    return {RequirementChecks::CheckEnergyAdsViewIsAvailable};
}

void ClaimForAdsEnergyCommand::ExecuteInternal() const {
    PlayerProgress().EnergyState.AdsClaimNow();
    // The amount has a setting of its own, apart from that of bought energy, and no price is
    // taken.
    RewardEnergy(GameSession::Configs().Main().BuyEnergyCountForAds())
        .Apply(PlayerProgress(), ItemChangeReason::BuyEnergyForAds);
}

}  // namespace command_processor
