/*
 * Decides by the day whether the offer can still be claimed, free or for a video. The two are
 * recorded apart, so claiming one way leaves the other open.
 */
#include "progress/states/free_bank_offer_state.h"

#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"

namespace pp {

using helpers::TimeHelper;

bool FreeBankOfferState::IsFreeAvailable() const {
    // Day numbers are compared, not 24 hours: a claim just before midnight UTC opens again just
    // after it.
    return TimeHelper::TotalSecondsToTotalDays(_lastFreeClaimTimestamp) < TimeHelper::NowTotalDays();
}

bool FreeBankOfferState::IsAdsAvailable() const {
    return GetAdViewCountToday() < GameSession::Configs().Main().AdViewsForBankOfferPerDay();
}

void FreeBankOfferState::FreeClaimNow() {
    _lastFreeClaimTimestamp = TimeHelper::NowTotalSeconds();
}

}  // namespace pp
