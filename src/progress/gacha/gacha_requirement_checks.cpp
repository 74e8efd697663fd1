/*
 * Answers whether a chest can be opened, by combining its config with the player's progress. Each
 * check returns a result code and leaves the balance and the claim count alone.
 */
#include "progress/gacha/gacha_requirement_checks.h"

#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "progress/gacha/gachas_config.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"

namespace command_processor {

PreconditionResult GachaRequirementChecks::GachaIdValid(const std::string& id) {
    return OkIf(GameSession::Configs().GachasConfig().GachaIdValid(id), PreconditionResult::GachaIdInvalid);
}

// An unknown id gives AdsGatchaNotAvailable here, not GachaIdInvalid, because the state reports a
// chest without config as unavailable. Asking also adds an empty record for the id.
PreconditionResult GachaRequirementChecks::GachaAdsIsAvailable(const std::string& id) {
    return OkIf(GameSession::PlayerProgress().GachasState().IsAdsAvailable(id),
                PreconditionResult::AdsGatchaNotAvailable);
}

PreconditionResult GachaRequirementChecks::CheckEnoughItemsToClaimByCrystals(const std::string& id) {
    const configs::GachaConfig* chest = GameSession::Configs().GachasConfig().GetConfig(id);
    // Checked here again, so the method does not depend on GachaIdValid having run first.
    if (!chest) return PreconditionResult::GachaIdInvalid;
    return RequirementChecks::CheckEnoughItems(configs::ItemId::crystal, chest->PriceInCrystals());
}

PreconditionResult GachaRequirementChecks::CheckEnoughItemsToClaimByKeys(const std::string& id) {
    const configs::GachaConfig* chest = GameSession::Configs().GachasConfig().GetConfig(id);
    if (!chest) return PreconditionResult::GachaIdInvalid;
    // One key opens one chest, whatever its price in crystals.
    return RequirementChecks::CheckEnoughItems(chest->KeyItemId(), 1);
}

}  // namespace command_processor
