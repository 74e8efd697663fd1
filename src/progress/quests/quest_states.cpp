/*
 * Ties each kind of quest state to its registered name and holds the handlers that must filter
 * before they count. Such a handler compares what it is told with the target kept in its own
 * state, and hands the amount to IncrementCounter, which also publishes the change.
 */
#include "progress/quests/quest_states.h"

#include "characters/enemy_type.h"
#include "engine/core/register.h"

namespace pp {

ENGINE_REGISTER(QuestStateClaimGacha, "Quests.PP.QuestStateClaimGacha")
ENGINE_REGISTER(QuestStateWatchAds, "Quests.PP.QuestStateWatchAds")
ENGINE_REGISTER(QuestStateHeroLevelup, "Quests.PP.QuestStateHeroLevelup")
ENGINE_REGISTER(QuestStateHeroGradeUp, "Quests.PP.QuestStateHeroGradeUp")
ENGINE_REGISTER(QuestStateSpendCrystal, "Quests.PP.QuestStateSpendCrystal")
ENGINE_REGISTER(QuestStateStartSession, "Quests.PP.QuestStateStartSession")
ENGINE_REGISTER(QuestStatePurchaseBank, "Quests.PP.QuestStatePurchaseBank")
ENGINE_REGISTER(QuestStateSpendIngameMinutes, "Quests.PP.QuestStateSpendIngameMinutes")
ENGINE_REGISTER(QuestStatePlayCoreLevel, "Quests.PP.QuestStatePlayCoreLevel")
ENGINE_REGISTER(QuestStateSpendEnergy, "Quests.PP.QuestStateSpendEnergy")
ENGINE_REGISTER(QuestStateHeroAchieveLevel, "Quests.PP.QuestStateHeroAchieveLevel")
ENGINE_REGISTER(QuestStateHeroAchieveGrade, "Quests.PP.QuestStateHeroAchieveGrade")
ENGINE_REGISTER(QuestStatePlayCoreLevelWithHero, "Quests.PP.QuestStatePlayCoreLevelWithHero")
ENGINE_REGISTER(QuestStateLevelWin, "Quests.PP.QuestStateLevelWin")
ENGINE_REGISTER(QuestStateKillEnemies, "Quests.PP.QuestStateKillEnemies")

void QuestStateHeroAchieveLevel::OnHeroLevelUp(configs::HeroId heroId, int newLevel) {
    // With a target level of 5, reaching 4 adds nothing, while reaching 5 and then 6 adds 1 each
    // time. The counter holds matching level-ups, not the hero's level.
    if (heroId == _targetHeroId && newLevel >= _targetLevel) IncrementCounter(1);
}

void QuestStateHeroAchieveGrade::OnHeroGradeUp(configs::HeroId heroId, int newGrade) {
    if (heroId == _targetHeroId && newGrade >= _targetGrade) IncrementCounter(1);
}

void QuestStatePlayCoreLevelWithHero::OnCoreLevelPlayed(configs::HeroId heroId) {
    if (heroId == _heroId) IncrementCounter(1);
}

void QuestStateLevelWin::OnLevelWon(int levelId) {
    if (levelId == _targetLevelId) IncrementCounter(1);
}

void QuestStateKillEnemies::OnEnemiesKilled(const KilledEnemies& killed) {
    // The map has an entry per enemy type. A missing type adds 0, and the event is then still
    // published with a count of 0.
    const int* count = killed.TryGet(_type);
    IncrementCounter(count ? *count : 0);
}

}  // namespace pp
