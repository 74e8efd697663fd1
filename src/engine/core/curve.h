#pragma once

#include <vector>

namespace engine {

class Json;

/// A value over time: cubic pieces between keys, held flat beyond the ends.
///
/// In content it is a list of `[time, value]` (straight lines to the neighbours), `[time, value, slope]` or
/// `[time, value, slope in, slope out]`, or one number for a constant.
class Curve {
public:
    struct Key {
        float Time = 0.f, Value = 0.f, InTangent = 0.f, OutTangent = 0.f;
        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    bool operator==(const Curve&) const = default;

    static Curve FromJson(const Json& json);
    Json ToJson() const;

private:
    std::vector<Key> _keys;
};

}  // namespace engine
