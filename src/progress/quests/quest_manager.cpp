/*
 * Listens for game events and answers them with quest commands. The constructor subscribes, counts
 * the session start, tries both resets and starts the minute counter; from then on the event
 * handlers pass on what a quest needs to know of an event. The resets and the session start use
 * `TryExecute`, the other commands `Execute`. `Dispose` ends the subscriptions, while the minute
 * counter ends itself after a wait.
 */
#include "progress/quests/quest_manager.h"

#include "frame/configs/item_id.h"
#include "frame/game_session.h"
#include "progress/quests/quest_commands.h"

namespace managers {

using namespace command_processor;
using namespace events;

QuestManager::QuestManager() {
    BelongTo(TaskScope::WholeRun());
    // A type listed here needs an `OnEvent` overload that takes it, and an overload whose type is
    // not listed gets no events from this subscription.
    GlobalEventManager::Subscribe<OnGameStateEnterFinishedEvent, ApplyCoreStatisticsEvent, GachaClaimedEvent,
                                  HeroLevelUpEvent, HeroGradeUpEvent, AdsShowCompleteEvent,
                                  BankItemPurchaseCompleteEvent, ItemCountChangedLogicEvent, EnergyCountChangedEvent,
                                  WinLevelEvent>(*this);
    // Counted before the reset, so the day's first start is lost on a daily quest.
    IncrementQuestsStartSessionCommand().TryExecute();
    TryResetQuests();
    CountMinutes().Forget();
}

void QuestManager::Dispose() {
    GlobalEventManager::Unsubscribe(*this);
}

void QuestManager::OnEvent(const OnGameStateEnterFinishedEvent&) {
    TryResetQuests();
}

void QuestManager::OnEvent(const ApplyCoreStatisticsEvent& event) {
    IncrementQuestsKillEnemiesCommand(event.KilledEnemies).Execute();
    IncrementQuestsPlayCoreLevelCommand(event.HeroId).Execute();
}

void QuestManager::OnEvent(const GachaClaimedEvent&) {
    IncrementQuestsClaimGachaCommand().Execute();
}

void QuestManager::OnEvent(const HeroLevelUpEvent& event) {
    IncrementQuestsHeroLevelupCommand(event.HeroId, event.NewLevel).Execute();
}

void QuestManager::OnEvent(const HeroGradeUpEvent& event) {
    IncrementQuestsHeroGradeupCommand(event.HeroId, event.NewGrade).Execute();
}

void QuestManager::OnEvent(const AdsShowCompleteEvent& event) {
    // A show that ended with another status counts for nothing.
    if (event.Result == ads::AdsShower::Status::Complete) IncrementQuestsWatchAdsCommand().Execute();
}

void QuestManager::OnEvent(const BankItemPurchaseCompleteEvent&) {
    IncrementQuestsPurchaseBankCommand().Execute();
}

void QuestManager::OnEvent(const ItemCountChangedLogicEvent& event) {
    // Gains are ignored and spending is turned positive: a change of -30 crystals counts as 30.
    if (event.Id == configs::ItemId::crystal && event.Delta < 0)
        IncrementQuestsSpendCrystalCommand(-event.Delta).Execute();
}

void QuestManager::OnEvent(const EnergyCountChangedEvent& event) {
    if (event.Delta < 0) IncrementQuestsSpendEnergyCommand(-event.Delta).Execute();
}

void QuestManager::OnEvent(const WinLevelEvent& event) {
    IncrementQuestsWinLevelCommand(event.LevelId).Execute();
}

void QuestManager::TryResetQuests() {
    // The two are tried independently, so a refused daily reset does not hold back the weekly one.
    ResetDailyQuestsCommand().TryExecute();
    ResetWeeklyQuestsCommand().TryExecute();
}

Task<> QuestManager::CountMinutes() {
    while (true) {
        co_await engine::DelayUnscaled(60.f);
        // Tested after the wait, since the manager or the progress may have gone during those 60
        // seconds; that last minute is then not counted.
        if (IsDestroyed() || !GameSession::HasPlayerProgress()) co_return;
        IncrementQuestsSpendIngameMinutesCommand().Execute();
    }
}

}  // namespace managers
