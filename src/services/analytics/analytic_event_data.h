#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace engine {
class Json;
}

namespace analytics {

/// A mask of back ends.
enum class AnalyticsApiTypes : unsigned {
    None = 0,
    Tovix = 1,
    /// Reserved: no back end has this bit.
    Engine = 2,
    Attribution = 4,
    Social = 8,
    All = 7,
    AllWithSocial = 15,
};

constexpr AnalyticsApiTypes operator|(AnalyticsApiTypes a, AnalyticsApiTypes b) {
    return static_cast<AnalyticsApiTypes>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// A value of any enum that has a table of names. It lets analytics report a feature's ids without depending on it.
struct Enumerator {
    template <class Enum>
        requires std::is_enum_v<Enum>
    Enumerator(Enum value) : Number(static_cast<int>(value)), Name(engine::EnumName(value)) {}

    int Number;
    std::string Name;
};

/// The value of a parameter or a user property. The default one is missing.
class AnalyticValue final {
public:
    AnalyticValue() = default;
    AnalyticValue(bool value) : _value(value) {}
    template <std::integral Integer>
    AnalyticValue(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    AnalyticValue(float value) : _value(value) {}
    AnalyticValue(double value) : _value(value) {}
    AnalyticValue(std::string value) : _value(std::move(value)) {}
    AnalyticValue(const char* value) : _value(std::string(value)) {}
    AnalyticValue(const Enumerator& value) : _value(value.Name) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    AnalyticValue(Enum value) : _value(engine::EnumName(value)) {}

    bool IsMissing() const { return _value.index() == 0; }
    /// Flags read "True" and "False".
    std::string ToString() const;
    engine::Json ToJson() const;

private:
    std::variant<std::monostate, bool, std::int64_t, float, double, std::string> _value;
};

/// One event. Its parameters reach the wire in the order in which they were added.
class AnalyticEventData final {
public:
    using Parameters = engine::OrderedMap<std::string, AnalyticValue>;

    /// Throws for an empty id.
    explicit AnalyticEventData(std::string eventId, Parameters parameters = {});

    const std::string& EventId() const { return _eventId; }
    const Parameters& Params() const { return _parameters; }
    /// An empty key, a missing value or a key that is there already is logged and skipped.
    AnalyticEventData& AddParam(const std::string& key, AnalyticValue value);
    std::string ToString() const;

private:
    std::string _eventId;
    Parameters _parameters;
};

}  // namespace analytics
