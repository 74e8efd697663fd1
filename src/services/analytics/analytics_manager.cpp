/*
 * Sends an analytics event on to the back ends chosen by its mask, after adding the parameters
 * that all events share. The constructor creates the back ends with one user id, taken from the
 * device, and the later calls walk that same list. Initialize joins their start-up tasks into one.
 * Events and user properties are filtered by the mask, while a session start goes to all back
 * ends.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/core/register.h"
#include "frame/configs/constants.h"
#include "frame/game_session.h"
#include "frame/prelude.h"
#include "frame/services/device_helper.h"
#include "frame/utils/time_helper.h"
#include "progress/player_progress.h"
#include "services/analytics/attribution_analytics_api.h"
#include "services/analytics/social_analytics_api.h"
#include "services/analytics/tovix_analytics_api.h"

namespace managers {

using analytics::AnalyticEventData;
using analytics::AnalyticsApiTypes;

ENGINE_REGISTER(AnalyticsManager, "Managers.Analytics.AnalyticsManager")

AnalyticsManager::AnalyticsManager() : _userId(helpers::DeviceHelper::GetDeviceId()) {
    _analyticsApis.emplace_back(Make<analytics::TovixAnalyticsApi>(_userId));
    _analyticsApis.emplace_back(Make<analytics::AttributionAnalyticsApi>(_userId));
    _analyticsApis.emplace_back(Make<analytics::SocialAnalyticsApi>(_userId));
}

Task<> AnalyticsManager::Initialize() {
    std::vector<Task<>> starts;
    for (const auto& api : _analyticsApis) starts.push_back(api->Initialize());
    return engine::WhenAll(std::move(starts));
}

void AnalyticsManager::SendEvent(AnalyticEventData event, AnalyticsApiTypes mask) {
    // The event was taken by value, so the stamps go on this copy. Adding them once, ahead of the
    // loop, gives all chosen back ends the same timestamp and state.
    AddCommonParameters(event);
    for (const auto& api : _analyticsApis) {
        if (api->IsIn(mask)) api->SendEvent(event);
    }
}

void AnalyticsManager::SetUserProperty(const std::string& key, const analytics::AnalyticValue& value,
                                       AnalyticsApiTypes mask) {
    for (const auto& api : _analyticsApis) {
        if (api->IsIn(mask)) api->SetUserProperty(key, value);
    }
}

void AnalyticsManager::OnSessionStart() {
    for (const auto& api : _analyticsApis) api->OnSessionStart();
}

void AnalyticsManager::AddCommonParameters(AnalyticEventData& event) const {
    event.AddParam("user_id", _userId)
        .AddParam("timestamp_client", helpers::TimeHelper::NowTotalSeconds())
        .AddParam("session_version", configs::Constants::ClientVersion.ToString());
    // Without loaded progress the event still goes out, carrying only user_id, timestamp_client
    // and session_version on top of its own parameters.
    if (!GameSession::HasPlayerProgress()) return;

    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    // May be null, and hero_level is then sent as 0, so the set of parameters stays the same.
    const pp::IHeroState* hero = progress.HeroesState().GetCurrentHeroState();
    event.AddParam("global_gem", progress.ItemsState().GetItemCount(configs::ItemId::crystal))
        .AddParam("global_gold", progress.ItemsState().GetItemCount(configs::ItemId::coin))
        .AddParam("global_idle", progress.ItemsState().GetItemCount(configs::ItemId::IdleResource))
        .AddParam("global_energy", progress.EnergyState().GetCurrentLives())
        .AddParam("hero_id", progress.HeroesState().CurrentHeroId())
        .AddParam("hero_level", hero ? hero->GetCurrentLevelGlobal() : 0)
        .AddParam("level_id", progress.LevelsState().GetCurrentLevel());
}

}  // namespace managers
