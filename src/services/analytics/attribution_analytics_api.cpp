/*
 * Links the attribution SDK with the analytics events in both directions. Outwards, events reach
 * the SDK only while the state is Succeed, which comes from the wait in Initialize or from the
 * session callback, and is lost when a session fails. Inwards, the SDK reports how the install was
 * acquired: the answer is copied into an InstallSource with defaults for the gaps, sent out as two
 * events and then handed to AnalyticsHelper. The handlers set in BuildConfig go on changing the
 * state after Initialize has ended.
 */
#include "services/analytics/attribution_analytics_api.h"

#include "engine/platform/attribution.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "frame/prelude.h"
#include "frame/services/log.h"
#include "services/analytics/analytics_helper.h"

namespace analytics {
namespace {

using engine::AttributionReceipt;
using engine::LogWarning;

constexpr double StartTimeoutSeconds = 3;

engine::IAttribution& Sdk() {
    return *engine::Platform::Services().Attribution;
}

// Only a missing value becomes "None"; an empty string passes through unchanged.
std::string OrNone(const std::optional<std::string>& text) {
    return text.value_or("None");
}

// Unlike OrNone, treats an empty string as missing too.
std::string UnlessEmpty(const std::optional<std::string>& text, const char* fallback) {
    return text && !text->empty() ? *text : fallback;
}

void LogReceipt(std::string_view outcome, const AttributionReceipt& receipt) {
    LogWarning("Attribution {}: adid {}, message {}, timestamp {}, will retry {}", outcome, receipt.InstallId,
               receipt.Message, receipt.Timestamp, receipt.WillRetry);
}

}  // namespace

Task<> AttributionAnalyticsApi::Initialize() {
    // Set before Start, so that a session callback arriving during that call is not overwritten.
    _initState = InitState::Pending;
    Sdk().Start(BuildConfig());
    LogWarning("Waiting for the attribution service to start");
    const double deadline = Clock::RealNow() + StartTimeoutSeconds;
    // The deadline is part of the condition, so the wait ends even if the SDK never answers. After
    // a timeout the state stays as the callbacks left it, and a session that succeeds later still
    // lets events through.
    co_await engine::WaitUntil([deadline] { return Sdk().IsEnabled() || Clock::RealNow() >= deadline; });
    if (Sdk().IsEnabled()) {
        _initState = InitState::Succeed;
    } else {
        engine::LogError("The attribution service did not start in {} s; loading on without it", StartTimeoutSeconds);
    }
}

void AttributionAnalyticsApi::SendEventInternal(const AnalyticEventData& event) {
    // Events that come while the state is not Succeed are dropped here, not queued.
    if (!InitSucceed()) return;
    engine::TextPairs parameters;
    for (const auto& [key, value] : event.Params()) parameters.emplace_back(key, value.ToString());
    Sdk().Track(event.EventId(), parameters);
}

// The session and attribution handlers are bound to this object, so it must outlive the SDK's use
// of them; the base class ties it to the whole run.
engine::AttributionConfig AttributionAnalyticsApi::BuildConfig() {
    return {
        .AppToken = engine::Platform::Settings().Get("attributionAppToken"),
        .Production = true,
        .LogsErrorsOnly = true,
        .UrlStrategy = "india",
        .NeedsCost = true,
        .SendsInBackground = true,
        .BuffersEvents = true,
        .OpensDeferredLinks = true,
        .SessionParameters = {{"user_id", _userId}},
        .Log = [](const std::string& line) { LogWarning("{}", line); },
        .SessionSucceeded = {this, &AttributionAnalyticsApi::OnSessionSucceeded},
        .SessionFailed = {this, &AttributionAnalyticsApi::OnSessionFailed},
        .EventSucceeded = [](const AttributionReceipt& receipt) { LogReceipt("event succeeded", receipt); },
        .EventFailed = [](const AttributionReceipt& receipt) { LogReceipt("event failed", receipt); },
        .DeferredLinkArrived = [](const std::string& link) { LogWarning("Attribution deferred link: {}", link); },
        .AttributionChanged = {this, &AttributionAnalyticsApi::AttributionChangedCallback},
    };
}

void AttributionAnalyticsApi::OnSessionSucceeded(const AttributionReceipt& receipt) {
    _initState = InitState::Succeed;
    LogReceipt("session succeeded", receipt);
    // An exception from the analytics side is logged here and does not travel back into the SDK
    // that made the callback.
    try {
        AnalyticsHelper::SetUserProperty("adjust_id", receipt.InstallId);
    } catch (const std::exception& error) {
        utils::Log::Error(utils::LogTag::Analytic, "Collection ADID error: {}", error.what());
    }
}

void AttributionAnalyticsApi::OnSessionFailed(const AttributionReceipt& receipt) {
    LogReceipt("session failed", receipt);
    // Stops events from reaching the SDK until a later session succeeds.
    _initState = InitState::Failed;
}

void AttributionAnalyticsApi::AttributionChangedCallback(const engine::Attribution& attribution) {
    const InstallSource source = SafetyPrepareAttribution(attribution);
    LogWarning("Attribution changed: adid {}, network {}, campaign {}, creative {}, ad group {}, click label {}",
               source.Adid, source.Network, OrNone(attribution.Campaign), source.Creative, OrNone(attribution.AdGroup),
               OrNone(attribution.ClickLabel));
    // The currency, like the ad group and click label above, appears only in the log, as
    // InstallSource has no field for it.
    LogWarning("Attribution tracker {} ({}), cost {} {} ({})", source.TrackerName, source.TrackerToken,
               source.CostAmount, OrNone(attribution.CostCurrency), source.CostType);
    // The referrer is built from the filled-in values: with neither network nor campaign it reads
    // "Organic&None". The mask keeps this event away from the attribution service itself.
    AnalyticsHelper::SendEvent(
        AnalyticEventData("userReferrer", {{"referrer", source.MediaSource + "&" + source.Campaign}}),
        AnalyticsApiTypes::Tovix | AnalyticsApiTypes::Engine);
    SendAttributionEvent(source);
    AnalyticsHelper::SetAttribution(source);
}

// An absent network gives "Organic" as the media source but "None" as the network. An empty one
// also gives "Organic", while the network stays empty. A missing cost becomes 0.
InstallSource AttributionAnalyticsApi::SafetyPrepareAttribution(const engine::Attribution& attribution) {
    return {
        .MediaSource = UnlessEmpty(attribution.Network, "Organic"),
        .Campaign = UnlessEmpty(attribution.Campaign, "None"),
        .Adid = OrNone(attribution.InstallId),
        .Network = OrNone(attribution.Network),
        .CostAmount = attribution.CostAmount.value_or(0),
        .TrackerName = OrNone(attribution.TrackerName),
        .TrackerToken = OrNone(attribution.TrackerToken),
        .Creative = OrNone(attribution.Creative),
        .CostType = OrNone(attribution.CostType),
    };
}

void AttributionAnalyticsApi::SendAttributionEvent(const InstallSource& source) {
    // No mask is passed, so the default of All applies and the attribution service is among the
    // receivers, unlike with userReferrer.
    AnalyticsHelper::SendEvent(AnalyticEventData("adjust", {{"media_source", source.MediaSource},
                                                            {"campaign", source.Campaign},
                                                            {"adjust_id", source.Adid},
                                                            {"network", source.Network},
                                                            {"cost_amount", source.CostAmount},
                                                            {"tracker_name", source.TrackerName},
                                                            {"tracker_token", source.TrackerToken},
                                                            {"creative", source.Creative},
                                                            {"cost_type", source.CostType}}));
}

}  // namespace analytics
