#pragma once

#include "services/analytics/base_analytics_api.h"

namespace engine {
struct Attribution;
struct AttributionConfig;
struct AttributionReceipt;
}  // namespace engine

namespace analytics {

struct InstallSource;

/// The attribution service, which takes events while it is ready and tells how the install was acquired.
class AttributionAnalyticsApi final : public BaseAnalyticsApi {
public:
    explicit AttributionAnalyticsApi(std::string userId) : BaseAnalyticsApi(std::move(userId)) {}

    AnalyticsApiTypes Type() const override { return AnalyticsApiTypes::Attribution; }
    /// Ends when the service is enabled, or after a few seconds without: loading must not hang on it.
    engine::Task<> Initialize() override;
    void SendEventInternal(const AnalyticEventData& event) override;
    void SetUserProperty(const std::string&, const AnalyticValue&) override {}
    void OnSessionStart() override {}

private:
    enum class InitState { None, Pending, Succeed, Failed };

    bool InitSucceed() const { return _initState == InitState::Succeed; }
    engine::AttributionConfig BuildConfig();
    void OnSessionSucceeded(const engine::AttributionReceipt& receipt);
    void OnSessionFailed(const engine::AttributionReceipt& receipt);
    void AttributionChangedCallback(const engine::Attribution& attribution);
    static InstallSource SafetyPrepareAttribution(const engine::Attribution& attribution);
    static void SendAttributionEvent(const InstallSource& source);

    InitState _initState = InitState::None;
};

}  // namespace analytics
