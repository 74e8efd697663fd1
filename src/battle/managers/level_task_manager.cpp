/*
 * Follows the level's tasks through one run. The constructor gathers those that can still be
 * completed, reached goals are matched to them by id, and matches are kept in a second list. That
 * list feeds the reward preview, and nothing is recorded until GameFinished runs the commands.
 */
#include "battle/managers/level_task_manager.h"

#include "battle/core.h"
#include "battle/managers/coin_manager.h"
#include "battle/managers/idle_resources_manager.h"
#include "battle/ui/core_ui.h"
#include "frame/services/log.h"
#include "progress/commands/level_commands.h"
#include "progress/reward_helper.h"
#include "progress/rewards.h"
#include "scenarios/level_director.h"

namespace core {

using command_processor::CompleteLevelTaskCommand;
using command_processor::RewardItem;

LevelTaskManager::LevelTaskManager(int levelId, const OrderedMap<int, configs::LevelTask>& tasks) : _levelId(levelId) {
    for (const auto& [index, task] : tasks) {
        // The entry points into `tasks`, so that map must outlive this manager.
        if (CompleteLevelTaskCommand(levelId, index).Check()) _allTasks.push_back({index, &task});
    }
    _goalSubscription =
        Core::Instance().LevelDirector().OnGoalsReached.Subscribe({this, &LevelTaskManager::OnGoalComplete});
}

void LevelTaskManager::OnGoalComplete(std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        // An id without goal information is passed over.
        if (const auto* goal = Core::Instance().LevelDirector().GetGoalInfo(id).Goal) CompleteTask(goal->Id());
    }
}

void LevelTaskManager::CompleteTask(const std::string& id) {
    const auto idOf = [](const LevelTaskByIndex& entry) { return entry.Task->ID(); };
    const LevelTaskByIndex* task = configs::FindEntry(_allTasks, id, idOf);
    // Ends here for a goal that belongs to no task, and also for a task that the constructor left
    // out.
    if (!task) return;
    // A repeat is logged and dropped, so the task's rewards are not listed twice and its command
    // is not run twice.
    if (configs::FindEntry(_completedTasksInCurrentGame, id, idOf)) {
        utils::Log::Error("Level task completed not fist time in current game: {} task: {}", _levelId, id);
        return;
    }
    _completedTasksInCurrentGame.push_back(*task);
    Core::Instance().CoreUI()->ShowCoreAlert(AlertTitleType::CompleteTask, task->Task->Name());
}

configs::Rewards LevelTaskManager::GetRewardsCanBeWonInLevel() const {
    const Core& level = Core::Instance();
    // Reads the running counts without changing them, so it can be asked at any moment of the
    // level.
    configs::Rewards rewards{
        std::make_shared<RewardItem>(configs::ItemId::coin, level.CoinManager().Count()),
        std::make_shared<RewardItem>(configs::ItemId::IdleResource, level.IdleResourcesManager().Count())};
    for (const LevelTaskByIndex& done : _completedTasksInCurrentGame) {
        rewards.insert(rewards.end(), done.Task->Rewards().begin(), done.Task->Rewards().end());
    }
    return command_processor::RewardHelper::AggregateRewards(rewards);
}

void LevelTaskManager::GameFinished() {
    for (const LevelTaskByIndex& done : _completedTasksInCurrentGame) {
        // The index from the config identifies the task, not its place in this list. The list is
        // not emptied, so a second call would run the commands again.
        CompleteLevelTaskCommand(_levelId, done.Index).Execute();
    }
}

}  // namespace core
