/*
 * Counts the openings of each chest and decides whether an ad may still open it today.
 */
#include "progress/gacha/gachas_state.h"

#include "frame/configs/configs.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "progress/gacha/gachas_config.h"

namespace pp {

bool GachaState::IsAdsAvailable() const {
    const configs::GachaConfig* chest = GameSession::Configs().GachasConfig().GetConfig(_id);
    // With a limit of 3, views 0 to 2 allow another; an unknown chest allows none.
    return chest && GetAdViewCountToday() < chest->AdViewsCountPerDay();
}

void GachaState::ClaimByAdsNow() {
    AdsClaimNow();
    Claim();
}

void GachaState::Claim() {
    ++_claimedTimes;
    // Published after the increment, so listeners already see the new count.
    events::GlobalEventManager::Publish(events::GachaClaimedEvent{_id});
}

GachaState& GachasState::GetOrCreate(const std::string& id) const {
    const auto found = std::ranges::find(_gachas, id, &GachaState::ID);
    return found != _gachas.end() ? *found : _gachas.emplace_back(id);
}

}  // namespace pp
