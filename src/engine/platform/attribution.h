#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// How the install was acquired. The service leaves out what it does not know.
struct Attribution {
    std::optional<std::string> InstallId, Network, Campaign, Creative, AdGroup, ClickLabel;
    std::optional<std::string> TrackerName, TrackerToken, CostCurrency, CostType;
    std::optional<double> CostAmount;
};

/// The service's word on a session or an event that was sent to it.
struct AttributionReceipt {
    std::string InstallId;
    std::string Message;
    std::string Timestamp;
    bool WillRetry = false;
};

struct AttributionConfig {
    std::string AppToken;
    bool Production = false;
    bool LogsErrorsOnly = false;
    /// Which region's servers to use.
    std::string UrlStrategy;
    bool NeedsCost = false;
    bool SendsInBackground = false;
    bool BuffersEvents = false;
    bool OpensDeferredLinks = false;
    /// Sent along with every session.
    TextPairs SessionParameters;

    Callback<const std::string&> Log;
    Callback<const AttributionReceipt&> SessionSucceeded, SessionFailed, EventSucceeded, EventFailed;
    Callback<const std::string&> DeferredLinkArrived;
    Callback<const Attribution&> AttributionChanged;
};

/// A service that tells which campaign brought the player. Every answer comes on the main thread, in a later frame.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Track(const std::string& eventToken, const TextPairs& parameters) = 0;
    virtual void RequestAdvertisingId(Callback<const std::string&> answer) = 0;
};

/// Reports itself enabled once started, attributes nothing and sends nothing.
class StandInAttribution : public IAttribution {
public:
    void Start(const AttributionConfig&) override { _started = true; }
    bool IsEnabled() const override { return _started; }
    void Track(const std::string&, const TextPairs&) override {}
    void RequestAdvertisingId(Callback<const std::string&> answer) override;

private:
    bool _started = false;
};

}  // namespace engine
