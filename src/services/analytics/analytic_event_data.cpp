/*
 * Holds an analytics event, an id with ordered parameters, and converts its values to text or
 * JSON. AddParam keeps unusable parameters out of the event and logs them instead of throwing,
 * while an empty event id does throw.
 */
#include "services/analytics/analytic_event_data.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace analytics {

std::string AnalyticValue::ToString() const {
    return std::visit(
        []<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::monostate>) {
                return "";
            } else if constexpr (std::same_as<T, bool>) {
                // Handled apart because fmt would write true and false in lower case.
                return value ? "True" : "False";
            } else {
                return fmt::format("{}", value);
            }
        },
        _value);
}

engine::Json AnalyticValue::ToJson() const {
    return std::visit(
        []<class T>(const T& value) -> engine::Json {
            if constexpr (std::same_as<T, std::monostate>) {
                return {};
            } else {
                // The value keeps its type: the integer 7 becomes a JSON number here, but the text
                // "7" in ToString.
                return value;
            }
        },
        _value);
}

AnalyticEventData::AnalyticEventData(std::string eventId, Parameters parameters)
    : _eventId(std::move(eventId)), _parameters(std::move(parameters)) {
    // Tests the member, as the argument has already been moved from. Parameters given here do not
    // pass AddParam's checks.
    if (_eventId.empty()) throw std::invalid_argument("Event ID is null oe empty!");
}

AnalyticEventData& AnalyticEventData::AddParam(const std::string& key, AnalyticValue value) {
    if (key.empty()) {
        engine::LogError("event {} param key is null!", _eventId);
    } else if (value.IsMissing()) {
        // Only the default value is missing; 0, false and an empty string are accepted.
        engine::LogError("event {} param value of '{}' is null!", _eventId, key);
    } else if (!_parameters.try_emplace(key, std::move(value)).second) {
        engine::LogError("event: {} contains duplicated parameter {}", _eventId, key);
    }
    return *this;
}

std::string AnalyticEventData::ToString() const {
    // An event with level 3 reads "EventId: x", "Params:" and "level: 3" on separate lines.
    std::string text = "EventId: " + _eventId + (_parameters.empty() ? "\nNo params" : "\nParams:\n");
    for (const auto& [key, value] : _parameters) text += key + ": " + value.ToString() + "\n";
    return text;
}

}  // namespace analytics
