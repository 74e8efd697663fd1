#pragma once

#include "progress/base_command.h"
#include "progress/price.h"

namespace command_processor {

/// Spends the energy for a level and counts the attempt.
class StartLevelCommand final : public BaseCommand {
public:
    explicit StartLevelCommand(int levelId) : LevelId(levelId) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    int LevelId;
};

/// Completes a level, unlocks the next and pays what was collected.
class WinLevelCommand final : public BaseCommand {
public:
    WinLevelCommand(int levelId, int coins, int idleResources)
        : LevelId(levelId), _coins(coins), _idleResources(idleResources) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    int LevelId;
    int _coins;
    int _idleResources;
};

/// Keeps the longest time lasted, and pays what was collected.
class DefeatLevelCommand final : public BaseCommand {
public:
    DefeatLevelCommand(int levelId, int seconds, int coinCount, int idleResourcesCount)
        : LevelId(levelId), _seconds(seconds), _coinCount(coinCount), _idleResourcesCount(idleResourcesCount) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    int LevelId;
    int _seconds;
    int _coinCount;
    int _idleResourcesCount;
};

/// Marks a task as done. Its reward is claimed later, in the lobby.
class CompleteLevelTaskCommand final : public BaseCommand {
public:
    CompleteLevelTaskCommand(int levelId, int taskIndex) : _levelId(levelId), _taskIndex(taskIndex) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    int _levelId;
    int _taskIndex;
};

/// Pays the reward of a completed task, once.
class ClaimLevelTaskRewardCommand final : public BaseCommand {
public:
    ClaimLevelTaskRewardCommand(int levelId, int taskIndex) : _levelId(levelId), _taskIndex(taskIndex) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    int _levelId;
    int _taskIndex;
};

/// Notes that the map has played a level's unlock. Its check tells whether that is still to come.
class ShowLevelUnlockAnimationCommand final : public BaseCommand {
public:
    explicit ShowLevelUnlockAnimationCommand(int levelId) : LevelId(levelId) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    int LevelId;
};

/// Pays for a revive in the running level. The caller does the reviving.
class BuyRecoverCommand final : public BaseCommand {
public:
    explicit BuyRecoverCommand(Price price) : _price(price) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    Price _price;
};

}  // namespace command_processor
