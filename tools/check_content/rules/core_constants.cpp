/*
 * Checks that the core constants have an entry for whatever is looked up in them, and lengths
 * above zero for the experience bars.
 */
#include "battle/core_constants.h"

#include "battle/items/boss_crate_type.h"
#include "check.h"

CONTENT_RULE(CoreConstantsAnswerEveryLookUp) {
    const auto constants = core::CoreConstants::Load();
    const std::string_view where = core::CoreConstants::CoreConstantsAssetKey;

    content.Require(constants->GemStep1 > 0 && constants->GemStepDelta > 0, where, "experience bars need a length");
    content.Require(!constants->EnemyLootSpawnLocators.empty(), where, "loot needs a place to drop");
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The braces make a text of one character, so '7' looks up "7".
        content.Require(constants->DigitSprites.contains({digit}), where, "the digit {} has no sprite", digit);
    }
    // Goes through the enum itself, so a newly added crate type is reported until it has a size.
    for (const auto& [crate, name] : engine::EnumEntries<core::BossCrateType>()) {
        content.Require(constants->BossCrateSlotsCount.contains(crate), where, "the {} boss crate has no size", name);
    }
}
