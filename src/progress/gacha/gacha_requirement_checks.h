/*
 * Declares the checks that the chest commands use as preconditions, each taking a chest id and
 * returning a result code.
 */
#pragma once

#include "progress/precondition_result.h"

namespace command_processor {

/// The preconditions of opening a chest.
struct GachaRequirementChecks final {
    static PreconditionResult GachaIdValid(const std::string& id);
    static PreconditionResult GachaAdsIsAvailable(const std::string& id);
    static PreconditionResult CheckEnoughItemsToClaimByCrystals(const std::string& id);
    // Looks for the chest's own key item, so different chests may need different keys.
    static PreconditionResult CheckEnoughItemsToClaimByKeys(const std::string& id);
};

}  // namespace command_processor
