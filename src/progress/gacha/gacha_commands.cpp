/*
 * Opens a chest in one of three ways: for an ad, for crystals or for a key. Each command checks
 * the chest id and its own means of payment, takes the price if there is one, grants the drawn
 * set, records the claim and reports it to analytics. The draw depends on the number of claims
 * recorded so far, so the grant has to come before the record.
 */
#include "progress/gacha/gacha_commands.h"

#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "progress/gacha/gacha_requirement_checks.h"
#include "progress/gacha/gachas_config.h"
#include "progress/player_progress.h"
#include "progress/reward_helper.h"
#include "progress/rewards.h"
#include "services/analytics/analytics_helper.h"

namespace command_processor {

using analytics::AnalyticsHelper;
using configs::ItemId;
using helpers::ItemChangeReason;

ENGINE_REGISTER(ClaimGachaForAdsCommand, "Gacha.ClaimGachaForAdsCommand")
ENGINE_REGISTER(ClaimGachaForCrystalsCommand, "Gacha.ClaimGachaForCrystalsCommand")
ENGINE_REGISTER(ClaimGachaForKeysCommand, "Gacha.ClaimGachaForKeysCommand")

namespace {

// Dereferences the lookup without a null check, so the id must be a configured one; the
// GachaIdValid precondition of each command stands for that.
const configs::GachaConfig& Chest(const std::string& id) {
    return *GameSession::Configs().GachasConfig().GetConfig(id);
}

}  // namespace

BaseCommand::Preconditions ClaimGachaForAdsCommand::GetPreconditionFuncs() const {
    return {[this] { return GachaRequirementChecks::GachaIdValid(_id); },
            [this] { return GachaRequirementChecks::GachaAdsIsAvailable(_id); }};
}

void ClaimGachaForAdsCommand::ExecuteInternal() const {
    // CalculateReward seeds its draw with the claimed times plus one. After 4 claims it draws for
    // claim 5; if ClaimByAds ran first, it would draw for claim 6 and grant a different draw from
    // the one a caller had just read.
    RewardExtensions::Apply(Chest(_id).CalculateReward(), PlayerProgress(), ItemChangeReason::Gacha);
    PlayerProgress().GachasState.ClaimByAds(_id);
    AnalyticsHelper::ClaimGacha(_id, AnalyticsHelper::GachaClaimType::Ads);
}

BaseCommand::Preconditions ClaimGachaForCrystalsCommand::GetPreconditionFuncs() const {
    // The second check uses the same PriceInCrystals that ExecuteInternal takes, so the two must
    // stay in step.
    return {[this] { return GachaRequirementChecks::GachaIdValid(_id); },
            [this] { return GachaRequirementChecks::CheckEnoughItemsToClaimByCrystals(_id); }};
}

void ClaimGachaForCrystalsCommand::ExecuteInternal() const {
    // A negative count turns a reward into a charge: a price of 50 is applied as -50 crystals.
    RewardItem(ItemId::crystal, -Chest(_id).PriceInCrystals()).Apply(PlayerProgress(), ItemChangeReason::Gacha);
    RewardExtensions::Apply(Chest(_id).CalculateReward(), PlayerProgress(), ItemChangeReason::Gacha);
    PlayerProgress().GachasState.ClaimByCrystals(_id);
    AnalyticsHelper::ClaimGacha(_id, AnalyticsHelper::GachaClaimType::Crystals);
}

BaseCommand::Preconditions ClaimGachaForKeysCommand::GetPreconditionFuncs() const {
    return {[this] { return GachaRequirementChecks::GachaIdValid(_id); },
            [this] { return GachaRequirementChecks::CheckEnoughItemsToClaimByKeys(_id); }};
}

void ClaimGachaForKeysCommand::ExecuteInternal() const {
    // Takes one key of the kind this chest asks for, matching the count of 1 in the precondition.
    RewardItem(Chest(_id).KeyItemId(), -1).Apply(PlayerProgress(), ItemChangeReason::Gacha);
    RewardExtensions::Apply(Chest(_id).CalculateReward(), PlayerProgress(), ItemChangeReason::Gacha);
    // Each way of paying has its own claim method, but all of them raise the same count, so a
    // claim by key also moves on the draw for crystals and ads.
    PlayerProgress().GachasState.ClaimByKeys(_id);
    AnalyticsHelper::ClaimGacha(_id, AnalyticsHelper::GachaClaimType::Keys);
}

}  // namespace command_processor
