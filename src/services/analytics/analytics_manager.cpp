#include "services/analytics/analytics_manager.h"

#include "frame/configs/constants.h"
#include "frame/prelude.h"
#include "frame/services/device_helper.h"
#include "frame/utils/time_helper.h"
#include "services/analytics/attribution_analytics_api.h"
#include "services/analytics/social_analytics_api.h"
#include "services/analytics/tovix_analytics_api.h"

namespace managers {

using analytics::AnalyticEventData;
using analytics::AnalyticsApiTypes;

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
}

}  // namespace managers
