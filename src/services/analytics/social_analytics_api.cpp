/*
 * Passes events to the social events SDK once it reports itself initialised. Starting is
 * asynchronous: StartSdk hands over OnInitComplete, which activates the app on success. If that
 * start failed, the next event sets off another attempt.
 */
#include "services/analytics/social_analytics_api.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/social_events.h"

namespace analytics {
namespace {

engine::ISocialEvents& Sdk() {
    return *engine::Platform::Services().SocialEvents;
}

}  // namespace

engine::Task<> SocialAnalyticsApi::Initialize() {
    engine::LogWarning("Starting social events");
    if (IsInited()) {
        Sdk().ActivateApp();
    } else {
        StartSdk();
    }
    // May still say false, as Initialize does not wait for the callback.
    engine::LogInfo("Social events initialised: {}", IsInited());
    return {};
}

void SocialAnalyticsApi::SendEventInternal(const AnalyticEventData& event) {
    if (!IsInited()) {
        // Retries only after an earlier start has been answered, so that one still under way is
        // not doubled. The event itself is dropped.
        if (_isGetInitCallback) StartSdk();
        return;
    }
    engine::LogWarning("Social event {}: {}", event.EventId(), event.ToString());
    engine::Json::Members parameters;
    for (const auto& [key, value] : event.Params()) parameters.emplace_back(key, value.ToJson());
    Sdk().LogEvent(event.EventId(), std::move(parameters));
}

bool SocialAnalyticsApi::IsInited() {
    return Sdk().IsInitialized();
}

void SocialAnalyticsApi::StartSdk() {
    Sdk().Initialize({this, &SocialAnalyticsApi::OnInitComplete}, &OnHideApp);
}

void SocialAnalyticsApi::OnInitComplete() {
    // Set on failure too, since it records that an answer came, not that it was good.
    _isGetInitCallback = true;
    if (!IsInited()) {
        engine::LogWarning("Social events failed to start");
        return;
    }
    engine::LogInfo("Social events started");
    Sdk().ActivateApp();
}

}  // namespace analytics
