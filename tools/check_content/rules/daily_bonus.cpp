/*
 * Compares the slots of each daily bonus popup with the days in the config; a surplus fails like a
 * shortage, so both must change together.
 */
#include "check.h"
#include "engine/assets/load_asset.h"
#include "progress/daily_bonus/daily_bonus_config.h"
#include "progress/daily_bonus/daily_bonus_ui.h"

CONTENT_RULE(EachBonusDayHasOneSlot) {
    const int days = engine::LoadAsset<configs::DailyBonusConfig>("Configs/DailyBonusConfig")->GetMaxDays();
    content.ForComponents<lobby::DailyBonusUI>([&](const std::string& key, const lobby::DailyBonusUI& popup) {
        content.Require(popup.SlotCount() == days, key, "has {} slots for {} days", popup.SlotCount(), days);
    });
}
