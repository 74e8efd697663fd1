#pragma once

#include <vector>

#include "frame/manager.h"
#include "services/analytics/base_analytics_api.h"

namespace managers {

/// Stamps every analytics event with the player's current state and hands it to the back ends in its mask. The events
/// themselves come from `AnalyticsHelper`.
class AnalyticsManager final : public engine::Object, public IManager {
public:
    AnalyticsManager();

    /// Events may be sent from this call on; it ends when every back end is ready.
    engine::Task<> Initialize();
    void SendEvent(analytics::AnalyticEventData event, analytics::AnalyticsApiTypes mask);
    void SetUserProperty(const std::string& key, const analytics::AnalyticValue& value,
                         analytics::AnalyticsApiTypes mask);
    void OnSessionStart();
    void Dispose() override {}

private:
    void AddCommonParameters(analytics::AnalyticEventData& event) const;

    std::string _userId;
    std::vector<engine::Owned<analytics::BaseAnalyticsApi>> _analyticsApis;
};

}  // namespace managers
