/*
 * Describes what a quest asks for and which state is to count it. A quest's config holds one task
 * and calls its CreateQuestState with the quest's id whenever the quest is started afresh. Tasks
 * without a target share one template that differs only in the state it makes, while the others
 * have a class each to hold their target.
 */
#pragma once

#include "progress/quests/quest_states.h"
#include "progress/quests/quests_config.h"

namespace configs {

/// A task with nothing to say but its target.
template <class State>
class PlainQuestTask final : public QuestTaskBase {
public:
    std::shared_ptr<pp::QuestStateBase> CreateQuestState(const std::string& configId) const override {
        // Needs a State that can be built from a config id alone. A state that also takes a target
        // does not fit this template and needs a task class of its own.
        return std::make_shared<State>(configId);
    }

    ENGINE_FIELDS(PlainQuestTask, QuestTaskBase)
};

using QuestTaskClaimGacha = PlainQuestTask<pp::QuestStateClaimGacha>;
using QuestTaskWatchAds = PlainQuestTask<pp::QuestStateWatchAds>;
using QuestTaskHeroLevelUp = PlainQuestTask<pp::QuestStateHeroLevelup>;
using QuestTaskGradeUp = PlainQuestTask<pp::QuestStateHeroGradeUp>;
using QuestTaskSpendCrystal = PlainQuestTask<pp::QuestStateSpendCrystal>;
using QuestTaskStartSession = PlainQuestTask<pp::QuestStateStartSession>;
using QuestTaskPurchaseBank = PlainQuestTask<pp::QuestStatePurchaseBank>;
using QuestTaskSpendIngameMinutes = PlainQuestTask<pp::QuestStateSpendIngameMinutes>;
using QuestTaskPlayCoreLevel = PlainQuestTask<pp::QuestStatePlayCoreLevel>;
using QuestTaskSpendEnergy = PlainQuestTask<pp::QuestStateSpendEnergy>;

/// Bring a hero to a level, counted from 0 over all its grades.
class QuestTaskAchieveLevel final : public QuestTaskBase {
public:
    std::shared_ptr<pp::QuestStateBase> CreateQuestState(const std::string& configId) const override;

private:
    configs::HeroId _heroId{};
    // Decides which level-ups count, while Count() in the base says how many of them are asked
    // for. The two are independent numbers.
    int _targetLevel = 0;
    ENGINE_FIELDS(QuestTaskAchieveLevel, QuestTaskBase, _heroId, _targetLevel)
};

/// Bring a hero to a grade, counted from 0.
class QuestTaskAchieveGrade final : public QuestTaskBase {
public:
    std::shared_ptr<pp::QuestStateBase> CreateQuestState(const std::string& configId) const override;

private:
    configs::HeroId _heroId{};
    // As with the level task, this picks the grade-ups that count and is separate from Count().
    int _targetGrade = 0;
    ENGINE_FIELDS(QuestTaskAchieveGrade, QuestTaskBase, _heroId, _targetGrade)
};

/// Win one level of the map.
class QuestTaskLevelWin final : public QuestTaskBase {
public:
    std::shared_ptr<pp::QuestStateBase> CreateQuestState(const std::string& configId) const override;

private:
    int _targetLevelId = 0;
    ENGINE_FIELDS(QuestTaskLevelWin, QuestTaskBase, _targetLevelId)
};

/// Kill enemies of one class.
class QuestTaskKillEnemies final : public QuestTaskBase {
public:
    std::shared_ptr<pp::QuestStateBase> CreateQuestState(const std::string& configId) const override;

private:
    // Passed on to QuestStateKillEnemies, which uses it as the key into the map of kills.
    core::EnemyType _enemyType{};
    ENGINE_FIELDS(QuestTaskKillEnemies, QuestTaskBase, _enemyType)
};

}  // namespace configs
