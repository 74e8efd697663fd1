/*
 * Evaluates curves made of cubic pieces and converts them from and to JSON. The constructor sorts
 * the keys by time, and `Evaluate` relies on that order for its binary search. `FromJson` works
 * out the slopes that content leaves out, so evaluation deals with complete keys.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/json.h"

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Two keys at the same time would divide by zero, so their slope counts as 0.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0.f;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::Time);
}

Curve Curve::Constant(float value) {
    return Curve({{0.f, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    // Written as a negation so that a NaN time ends here too, and not in the search.
    if (!(time > _keys.front().Time)) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    // The checks above leave `from.Time <= time < to.Time`, so both neighbours exist and `span` is
    // above 0.
    const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    const Key& from = after[-1];
    const Key& to = *after;
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) return from.Value;

    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1.f - t;
    // With flat tangents, going from 0 to 1 gives 0.15625 at `t` = 0.25.
    return from.Value + (to.Value - from.Value) * t * t * (3.f - 2.f * t) +
           span * t * rest * (from.OutTangent * rest - to.InTangent * t);
}

Curve Curve::FromJson(const Json& json) {
    if (json.IsNumber()) return Constant(json.AsFloat());
    const Json::Array& rows = json.AsArray();
    std::vector<Key> keys;
    for (const Json& row : rows) {
        const Json::Array& numbers = row.AsArray();
        if (numbers.size() < 2 || numbers.size() > 4) throw DataError("a curve key has two to four numbers");
        Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        // With three numbers `back()` is the third again, so one slope serves both sides.
        if (numbers.size() > 2) key = {key.Time, key.Value, numbers[2].AsFloat(), numbers.back().AsFloat()};
        if (!keys.empty() && key.Time < keys.back().Time) throw DataError("curve keys must be in order of time");
        keys.push_back(key);
    }
    // Runs after all keys are read, because a slope needs both neighbours: [0, 0] and [2, 4] get
    // 2.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = Slope(keys[i - 1], keys[i]);
        if (rows[i - 1].AsArray().size() == 2) keys[i - 1].OutTangent = slope;
        if (rows[i].AsArray().size() == 2) keys[i].InTangent = slope;
    }
    return Curve(std::move(keys));
}

Json Curve::ToJson() const {
    Json::Array rows;
    for (const Key& key : _keys) rows.emplace_back(Json::Array{key.Time, key.Value, key.InTangent, key.OutTangent});
    return rows;
}

}  // namespace engine
