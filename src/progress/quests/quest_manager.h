#pragma once

#include "frame/events/common_events.h"
#include "frame/manager.h"
#include "frame/prelude.h"
#include "progress/gacha/gachas_state.h"
#include "progress/quests/quest_events.h"
#include "services/ads/ads_shower.h"

namespace managers {

/// Turns what happens in the game into quest progress, and renews the sets that have expired whenever a game state has
/// been entered. It needs the player's progress from its construction on.
class QuestManager final : public Object, public IManager {
public:
    QuestManager();
    void Dispose() override;

    void OnEvent(const events::OnGameStateEnterFinishedEvent& event);
    void OnEvent(const events::ApplyCoreStatisticsEvent& event);
    void OnEvent(const events::GachaClaimedEvent& event);
    void OnEvent(const events::HeroLevelUpEvent& event);
    void OnEvent(const events::HeroGradeUpEvent& event);
    void OnEvent(const events::AdsShowCompleteEvent& event);
    void OnEvent(const events::BankItemPurchaseCompleteEvent& event);
    void OnEvent(const events::ItemCountChangedLogicEvent& event);
    void OnEvent(const events::EnergyCountChangedEvent& event);
    void OnEvent(const events::WinLevelEvent& event);

private:
    static void TryResetQuests();
    Task<> CountMinutes();
};

}  // namespace managers
