/*
 * Judges a counter value against a goal's target and loss. Each check first clamps the value, and
 * the direction follows from which of the two is lower, so the same code serves counting up and
 * counting down.
 */
#include "scenarios/goal.h"

#include <algorithm>

namespace level_scenarios {

int Goal::EstimateValue(int value) const {
    if (_min.Clamp() && _max.Clamp()) {
        // The limits are put in order first, since std::clamp is undefined when the low bound
        // exceeds the high one.
        return std::clamp(value, std::min(_min.Limit(), _max.Limit()), std::max(_min.Limit(), _max.Limit()));
    }
    if (_min.Clamp()) return std::max(value, _min.Limit());
    if (_max.Clamp()) return std::min(value, _max.Limit());
    return value;
}

bool Goal::Reached(int value) const {
    return CountsUp() ? EstimateValue(value) >= _target : EstimateValue(value) <= _target;
}
bool Goal::Failed(int value) const {
    return CountsUp() ? EstimateValue(value) <= _loss : EstimateValue(value) >= _loss;
}

LevelGoalStatus Goal::GetStatus(int value) const {
    if (Reached(value)) return LevelGoalStatus::Success;
    return Failed(value) ? LevelGoalStatus::Failure : LevelGoalStatus::Pending;
}

bool Goal::IsValid() const {
    const auto isInside = [this](int value) { return EstimateValue(value) == value; };
    return !_id.empty() && !_uniqueId.empty() && _target != _loss && isInside(_start) && isInside(_target) &&
           isInside(_loss);
}

void Goal::ValidateLimits() {
    // With start 3, target 10 and loss 0, the limits become 0 and 10.
    if (!_min.Clamp()) _min._limit = std::min({_start, _target, _loss});
    if (!_max.Clamp()) _max._limit = std::max({_start, _target, _loss});
}

}  // namespace level_scenarios
