/*
 * Gives the back ends a common shape, in which the public SendEvent forwards to the
 * SendEventInternal of the subclass and IsIn tells the caller whether a mask selects it.
 */
#pragma once

#include "engine/tasks/task.h"
#include "services/analytics/analytic_event_data.h"

namespace analytics {

/// One destination of analytics events. It lives for the whole run.
class BaseAnalyticsApi : public engine::Object {
public:
    /// A single bit.
    virtual AnalyticsApiTypes Type() const = 0;
    virtual engine::Task<> Initialize() = 0;
    virtual void SendEventInternal(const AnalyticEventData& event) = 0;
    virtual void SetUserId(const std::string& /*userId*/) {}
    virtual void SetUserProperty(const std::string& key, const AnalyticValue& value) = 0;
    virtual void OnSessionStart() = 0;

    void SendEvent(const AnalyticEventData& event) { SendEventInternal(event); }
    // True when the mask already holds the bit of Type(): 2 | 6 is 6, a match, while 2 | 4 is 6
    // and not 4, so no match.
    bool IsIn(AnalyticsApiTypes mask) const { return (Type() | mask) == mask; }

protected:
    explicit BaseAnalyticsApi(std::string userId) : _userId(std::move(userId)) {
        BelongTo(engine::TaskScope::WholeRun());
    }

    std::string _userId;
};

}  // namespace analytics
