#pragma once

#include "services/analytics/base_analytics_api.h"

namespace analytics {

/// The social network's app events. Events that come before it is ready are dropped, and after a failed start each
/// of them prompts another try.
class SocialAnalyticsApi final : public BaseAnalyticsApi {
public:
    explicit SocialAnalyticsApi(std::string userId) : BaseAnalyticsApi(std::move(userId)) {}

    AnalyticsApiTypes Type() const override { return AnalyticsApiTypes::Social; }
    engine::Task<> Initialize() override;
    void SendEventInternal(const AnalyticEventData& event) override;
    void SetUserProperty(const std::string&, const AnalyticValue&) override {}
    void OnSessionStart() override {}

    static bool IsInited();

private:
    void StartSdk();
    void OnInitComplete();
    static void OnHideApp(bool /*hidden*/) {}

    bool _isGetInitCallback = false;
};

}  // namespace analytics
