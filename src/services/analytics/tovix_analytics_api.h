#pragma once

#include "services/analytics/base_analytics_api.h"

namespace stramel::qel {
class IQelClient;
}

namespace analytics {

/// Our own analytics service, at the address in the setting "analyticsUrl". With none, events are discarded.
class TovixAnalyticsApi final : public BaseAnalyticsApi {
public:
    explicit TovixAnalyticsApi(std::string userId) : BaseAnalyticsApi(std::move(userId)) {}

    AnalyticsApiTypes Type() const override { return AnalyticsApiTypes::Tovix; }
    engine::Task<> Initialize() override;
    void SendEventInternal(const AnalyticEventData& event) override;
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetUserProperty(const std::string& key, const AnalyticValue& value) override;
    void OnSessionStart() override;

private:
    engine::Owned<stramel::qel::IQelClient> _qelClient;
};

}  // namespace analytics
