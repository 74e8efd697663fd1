/*
 * Declares the commands that change quest state: two resets, a claim, and one command per kind of
 * happening that can advance a quest. A command is a small object that holds its arguments in
 * fields; callers build one and at once call `Check`, `TryExecute` or `Execute` on it. The
 * overrides here are private, so they are reached through `BaseCommand`, and constant, so running
 * a command leaves its own fields as they were.
 */
#pragma once

#include "progress/base_command.h"
#include "progress/quests/quest_state_base.h"

namespace command_processor {

/// Renews the daily quests once they have expired.
class ResetDailyQuestsCommand final : public BaseCommand {
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;
};

/// Renews the weekly quests once they have expired.
class ResetWeeklyQuestsCommand final : public BaseCommand {
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;
};

/// Pays the rewards of an accomplished quest, once.
class ClaimQuestCommand final : public BaseCommand {
public:
    // Accepts any string; whether it names an active and configured quest is found out by the
    // precondition.
    explicit ClaimQuestCommand(std::string questId) : _questId(std::move(questId)) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    // A copy owned by the command, because the precondition reads it through the captured command
    // when it is called.
    std::string _questId;
};

// Each of the rest tells every active quest of one happening.

class IncrementQuestsClaimGachaCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

class IncrementQuestsWatchAdsCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

class IncrementQuestsHeroLevelupCommand final : public BaseCommand {
public:
    IncrementQuestsHeroLevelupCommand(configs::HeroId heroId, int newLevel) : _heroId(heroId), _newLevel(newLevel) {}

private:
    void ExecuteInternal() const override;

    configs::HeroId _heroId;
    int _newLevel;
};

class IncrementQuestsHeroGradeupCommand final : public BaseCommand {
public:
    IncrementQuestsHeroGradeupCommand(configs::HeroId heroId, int newGrade) : _heroId(heroId), _newGrade(newGrade) {}

private:
    void ExecuteInternal() const override;

    configs::HeroId _heroId;
    int _newGrade;
};

class IncrementQuestsSpendCrystalCommand final : public BaseCommand {
public:
    explicit IncrementQuestsSpendCrystalCommand(int count) : _count(count) {}

private:
    void ExecuteInternal() const override;

    // Amount spent, as a positive number; `QuestManager` negates the drop before it gets here.
    int _count;
};

class IncrementQuestsStartSessionCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

class IncrementQuestsPurchaseBankCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

// Holds no amount, since `QuestManager` runs it once after each wait of 60 seconds.
class IncrementQuestsSpendIngameMinutesCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

class IncrementQuestsPlayCoreLevelCommand final : public BaseCommand {
public:
    explicit IncrementQuestsPlayCoreLevelCommand(configs::HeroId heroId) : _heroId(heroId) {}

private:
    void ExecuteInternal() const override;

    configs::HeroId _heroId;
};

class IncrementQuestsSpendEnergyCommand final : public BaseCommand {
public:
    explicit IncrementQuestsSpendEnergyCommand(int count) : _count(count) {}

private:
    void ExecuteInternal() const override;

    // Positive as well: an energy change of -5 arrives as 5.
    int _count;
};

class IncrementQuestsWinLevelCommand final : public BaseCommand {
public:
    explicit IncrementQuestsWinLevelCommand(int levelId) : _levelId(levelId) {}

private:
    void ExecuteInternal() const override;

    int _levelId;
};

class IncrementQuestsKillEnemiesCommand final : public BaseCommand {
public:
    // Taken by value and moved into the field, so a caller's own map stays intact unless it is
    // moved in.
    explicit IncrementQuestsKillEnemiesCommand(pp::KilledEnemies killedEnemies)
        : _killedEnemies(std::move(killedEnemies)) {}

private:
    void ExecuteInternal() const override;

    pp::KilledEnemies _killedEnemies;
};

}  // namespace command_processor
