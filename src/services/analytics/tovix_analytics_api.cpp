/*
 * Passes analytics events on to a QelClient, turning each value into text on the way. Initialize
 * creates and starts that client, so it has to run before events, user properties and sessions,
 * which use _qelClient without a check.
 */
#include "services/analytics/tovix_analytics_api.h"

#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "services/analytics/qel_files.h"
#include "services/analytics/qel_parameter_provider.h"
#include "services/stramel/routine_runner.h"

namespace analytics {

engine::Task<> TovixAnalyticsApi::Initialize() {
    const std::string& url = engine::Platform::Settings().Get("analyticsUrl");
    const auto provider = std::make_shared<QelParameterProvider>(url, _userId);
    // The provider is passed twice because it supplies both the request's fields and its address.
    // An empty address turns Enabled off, though the client still starts and takes events.
    _qelClient = engine::Make<stramel::qel::QelClient>(stramel::RoutineRunnerHolder::Runner(),
                                                       std::make_unique<QelStateReaderWriter>(),
                                                       std::make_unique<QelEventsReaderWriter>(), provider, provider,
                                                       stramel::qel::QelConfig{.Enabled = !url.empty()});
    _qelClient->Start();
    return {};
}

void TovixAnalyticsApi::SendEventInternal(const AnalyticEventData& event) {
    stramel::TextMap parameters;
    for (const auto& [key, value] : event.Params()) parameters[key] = value.ToString();
    _qelClient->LogEvent(event.EventId(), std::move(parameters));
}

void TovixAnalyticsApi::SetUserProperty(const std::string& key, const AnalyticValue& value) {
    _qelClient->UpdateUserInfo(key, value.ToString());
}

void TovixAnalyticsApi::OnSessionStart() {
    _qelClient->StartNewSession();
}

}  // namespace analytics
