/*
 * Keeps the status of each level's tasks and finds levels by id. A task moves one way, from not
 * complete to complete to claimed, and a call that does not fit the present step logs an error and
 * changes nothing.
 */
#include "progress/states/levels_state.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pp {

LevelTaskStatus LevelState::GetLevelTaskStatus(int index) const {
    // A task without an entry counts as not complete, so entries appear only once a task is
    // completed.
    const LevelTaskStatus* status = _taskStatus.TryGet(index);
    return status ? *status : LevelTaskStatus::NotComplete;
}

void LevelState::CompleteLevelTask(int index) {
    // Without this check a claimed task could be made claimable a second time.
    if (const auto status = GetLevelTaskStatus(index); status != LevelTaskStatus::NotComplete) {
        engine::LogError("Try CompleteLevelTask with status: {}", engine::EnumName(status));
        return;
    }
    _taskStatus[index] = LevelTaskStatus::CompleteNotClaimed;
}

void LevelState::ClaimLevelTaskReward(int index) {
    if (const auto status = GetLevelTaskStatus(index); status != LevelTaskStatus::CompleteNotClaimed) {
        engine::LogError("Try ClaimLevelTaskReward with status: {}", engine::EnumName(status));
        return;
    }
    _taskStatus[index] = LevelTaskStatus::Claimed;
}

int LevelsState::GetCurrentLevel() const {
    // The highest id counts, whatever the order or gaps: levels 1, 5 and 2 give 5.
    return _states.empty() ? 0 : std::ranges::max_element(_states, {}, &LevelState::Id)->Id();
}

ILevelState* LevelsState::GetLevelState(int id) const {
    const auto found = std::ranges::find(_states, id, &LevelState::Id);
    return found == _states.end() ? nullptr : &*found;
}

LevelState* LevelsState::GetLevelState(int id) {
    return const_cast<LevelState*>(std::as_const(*this).GetLevelState(id));
}

void LevelsState::CompleteLevel(int levelId) {
    // An id without a record is passed over silently, and no record is made for it.
    if (LevelState* level = GetLevelState(levelId)) level->Complete();
}

}  // namespace pp
