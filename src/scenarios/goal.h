#pragma once

#include <string>

#include "engine/core/fields.h"

namespace level_scenarios {

enum class LevelGoalStatus { Pending, Failure, Success };
ENGINE_ENUM(LevelGoalStatus, Pending, Failure, Success)

struct GoalLimit {
    bool Clamp() const { return _clamp; }
    int Limit() const { return _limit; }

    bool _clamp = false;
    int _limit = 0;
    ENGINE_RECORD(GoalLimit, _clamp, _limit)
};

/// A counter that a level is won or lost by. It counts up when its loss value lies below its target, and down
/// otherwise.
class Goal {
public:
    /// The name by which level tasks and scene listeners know the goal.
    const std::string& Id() const { return _id; }
    /// The key by which the director and the nodes know it.
    const std::string& UniqueId() const { return _uniqueId; }
    int StartValue() const { return _start; }
    int TargetValue() const { return _target; }
    int LossValue() const { return _loss; }

    /// The value after the goal's clamps.
    int EstimateValue(int value) const;
    bool Reached(int value) const;
    bool Failed(int value) const;
    LevelGoalStatus GetStatus(int value) const;
    LevelGoalStatus Default() const { return GetStatus(_start); }
    bool IsValid() const;
    /// Gives each limit that is off the tightest value that would leave the goal valid.
    void ValidateLimits();

private:
    bool CountsUp() const { return _loss < _target; }

    std::string _id;
    int _start = 0;
    int _target = 1;
    int _loss = 0;
    GoalLimit _min;
    GoalLimit _max;
    std::string _uniqueId;
    ENGINE_RECORD(Goal, _id, _start, _target, _loss, _min, _max, _uniqueId)
};

}  // namespace level_scenarios
