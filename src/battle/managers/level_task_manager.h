#pragma once

#include <span>
#include <string>
#include <vector>

#include "frame/configs/level_config.h"

namespace core {

struct LevelTaskByIndex {
    int Index = 0;
    const configs::LevelTask* Task = nullptr;
};

/// Notes which of the level's open tasks this run has done, and records them when the level is won or lost.
class LevelTaskManager final : public Object {
public:
    LevelTaskManager(int levelId, const OrderedMap<int, configs::LevelTask>& tasks);

    /// `id` is the name of a goal; most goals belong to no task.
    void CompleteTask(const std::string& id);
    /// What the run would bring if it ended now.
    configs::Rewards GetRewardsCanBeWonInLevel() const;
    void GameFinished();
    void Dispose() { _goalSubscription.Release(); }

private:
    void OnGoalComplete(std::span<const std::string> ids);

    int _levelId;
    std::vector<LevelTaskByIndex> _allTasks;
    std::vector<LevelTaskByIndex> _completedTasksInCurrentGame;
    Guard _goalSubscription;
};

}  // namespace core
