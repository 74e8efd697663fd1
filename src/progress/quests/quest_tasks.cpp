/*
 * Registers the task kinds and turns those with a target into fresh quest states. Each
 * CreateQuestState copies the task's target into the state beside the quest's config id, so the
 * state can judge a happening without going back to the config.
 */
#include "progress/quests/quest_tasks.h"

#include "characters/enemy_type.h"
#include "engine/core/register.h"

namespace configs {

// The plain tasks are aliases of one template, but each alias is a separate type and needs a
// registration of its own.
ENGINE_REGISTER(QuestTaskClaimGacha, "Quests.QuestTaskClaimGacha")
ENGINE_REGISTER(QuestTaskWatchAds, "Quests.QuestTaskWatchAds")
ENGINE_REGISTER(QuestTaskHeroLevelUp, "Quests.QuestTaskHeroLevelUp")
ENGINE_REGISTER(QuestTaskGradeUp, "Quests.QuestTaskGradeUp")
ENGINE_REGISTER(QuestTaskSpendCrystal, "Quests.QuestTaskSpendCrystal")
ENGINE_REGISTER(QuestTaskStartSession, "Quests.QuestTaskStartSession")
ENGINE_REGISTER(QuestTaskPurchaseBank, "Quests.QuestTaskPurchaseBank")
ENGINE_REGISTER(QuestTaskSpendIngameMinutes, "Quests.QuestTaskSpendIngameMinutes")
ENGINE_REGISTER(QuestTaskPlayCoreLevel, "Quests.QuestTaskPlayCoreLevel")
ENGINE_REGISTER(QuestTaskSpendEnergy, "Quests.QuestTaskSpendEnergy")
ENGINE_REGISTER(QuestTaskAchieveLevel, "Quests.QuestTaskAchieveLevel")
ENGINE_REGISTER(QuestTaskAchieveGrade, "Quests.QuestTaskAchieveGrade")
ENGINE_REGISTER(QuestTaskLevelWin, "Quests.QuestTaskLevelWin")
ENGINE_REGISTER(QuestTaskKillEnemies, "Quests.QuestTaskKillEnemies")

std::shared_ptr<pp::QuestStateBase> QuestTaskAchieveLevel::CreateQuestState(const std::string& configId) const {
    // Count() is not handed over: the state only counts, and how far it has to count stays with
    // the task.
    return std::make_shared<pp::QuestStateHeroAchieveLevel>(configId, _heroId, _targetLevel);
}

std::shared_ptr<pp::QuestStateBase> QuestTaskAchieveGrade::CreateQuestState(const std::string& configId) const {
    return std::make_shared<pp::QuestStateHeroAchieveGrade>(configId, _heroId, _targetGrade);
}

std::shared_ptr<pp::QuestStateBase> QuestTaskLevelWin::CreateQuestState(const std::string& configId) const {
    return std::make_shared<pp::QuestStateLevelWin>(configId, _targetLevelId);
}

std::shared_ptr<pp::QuestStateBase> QuestTaskKillEnemies::CreateQuestState(const std::string& configId) const {
    // The enemy type is all the state needs to pick its own number out of a map of kills.
    return std::make_shared<pp::QuestStateKillEnemies>(configId, _enemyType);
}

}  // namespace configs
