#pragma once

#include <deque>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace pp {

enum class LevelTaskStatus : int { NotComplete, CompleteNotClaimed, Claimed };
ENGINE_ENUM(LevelTaskStatus, NotComplete, CompleteNotClaimed, Claimed)

/// `Current` is unlocked and not yet won.
enum class LevelStatus : int { Locked, Current, Complete };
ENGINE_ENUM(LevelStatus, Locked, Current, Complete)

/// What the player has done in one unlocked level.
class LevelState final {
public:
    explicit LevelState(int id = 0) : _id(id) {}

    int Id() const { return _id; }
    /// The longest that a lost attempt has lasted.
    int GetBestSeconds() const { return _bestSeconds; }
    bool IsComplete() const { return _isComplete; }
    bool IsUnlockAnimationShown() const { return _isUnlockAnimationShown; }
    LevelTaskStatus GetLevelTaskStatus(int index) const;
    int AttemptsCount() const { return _attempts; }

    void SetBestSeconds(int seconds) { _bestSeconds = seconds; }
    void Complete() { _isComplete = true; }
    /// A task only moves forward, a step at a time; anything else is logged and ignored.
    void CompleteLevelTask(int index);
    void ClaimLevelTaskReward(int index);
    void IncrementAttempts() { ++_attempts; }
    void SetUnlockAnimationShown() { _isUnlockAnimationShown = true; }

private:
    int _id = 0;
    int _bestSeconds = 0;
    bool _isComplete = false;
    bool _isUnlockAnimationShown = false;
    int _attempts = 0;
    engine::OrderedMap<int, LevelTaskStatus> _taskStatus;
    ENGINE_RECORD(LevelState, _id, _bestSeconds, _isComplete, _isUnlockAnimationShown, _attempts, _taskStatus)
};

using ILevelState = const LevelState;

/// One record for each unlocked level. Records are never removed and keep their addresses.
class LevelsState final {
public:
    bool IsEmpty() const { return _states.empty(); }
    /// The highest unlocked id, won or not.
    int GetCurrentLevel() const;
    /// Null for a locked level.
    ILevelState* GetLevelState(int id) const;
    LevelState* GetLevelState(int id);

    /// Only for a level that is locked.
    LevelState& UnlockLevel(int id) { return _states.emplace_back(id); }
    void CompleteLevel(int levelId);

private:
    std::deque<LevelState> _states;
    ENGINE_RECORD(LevelsState, _states)
};

using ILevelsState = const LevelsState;

}  // namespace pp
