#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "services/analytics/analytic_event_data.h"

namespace managers {
struct Session;
}

namespace analytics {

class IFightSource;

/// Where an install came from, with nothing missing.
struct InstallSource {
    std::string MediaSource;
    std::string Campaign;
    std::string Adid;
    std::string Network;
    double CostAmount = 0;
    std::string TrackerName;
    std::string TrackerToken;
    std::string Creative;
    std::string CostType;
};

/// The catalogue of analytics events: one call each, which never waits and never changes the game. Names and the order
/// of parameters are what the dashboards expect. Pass enums as they are wherever an `Enumerator` is asked for.
class AnalyticsHelper final {
public:
    enum class GachaClaimType { Ads = 1, Keys = 2, Crystals = 3 };
    ENGINE_NESTED_ENUM(GachaClaimType, Ads, Keys, Crystals)

    static void SendEvent(AnalyticEventData event, AnalyticsApiTypes mask = AnalyticsApiTypes::All);
    /// Only our own service keeps user properties.
    static void SetUserProperty(const std::string& key, const AnalyticValue& value);

    static void OnAnalyticsInited();
    /// Goes out once per install.
    static void SendEnvironmentDataEvent();
    static void SetAttribution(const InstallSource& source);

    static void OnSessionStart(const managers::Session& session);
    static void OnSessionEnd(const managers::Session& session);
    /// Silent once the player has ten hours behind them.
    static void SendAlive(std::int64_t allSessionsDuration, std::int64_t currentSessionDuration);

    static void OnLoadingInitial();
    static void OnLoadingStepComplete(const std::string& step);
    static void OnLoadingComplete();

    static void OnTutorialStepStart(const std::string& id);
    static void OnTutorialComplete(const std::string& id);
    static void Tutor2CompleteEventForMarketing();

    static void HeroLevelUp(const Enumerator& heroId, int level);
    static void HeroGradeUp(const Enumerator& heroId, int grade);
    static void LevelUnlocked(int id);
    static void LevelTaskComplete(int levelId, int taskId);
    static void LevelComplete(int levelId);

    /// The fight events below read this source, and throw `DeadReference` without one.
    static void SetFightSource(engine::Ref<IFightSource> source);
    static void CoreStarted();
    static void OnSkillSelected(const Enumerator& skillId);
    static void OnSkillChanged(int cost);
    static void OnBossAppear(const AnalyticValue& bossId, int bossNumber);
    static void OnKilledBoss(const AnalyticValue& bossId, int duration, int bossNumber);
    static void OnRecover(int cost);
    static void OnLose();
    static void OnWin();

    static void OnItemChanged(const Enumerator& itemId, int delta, const Enumerator& reason);
    static void OnBankOpen(const Enumerator& source);
    static void OnBankItemClick(const Enumerator& source, const AnalyticValue& itemId);
    static void AdShowSucceess(const std::string& placementId, const Enumerator& source);
    static void AdShowFailed(const std::string& placementId, const Enumerator& source, const Enumerator& result);

    /// `type` is "daily" or "weekly".
    static void QuestStarted(const AnalyticValue& questId, const std::string& type);
    static void QuestClaimed(const AnalyticValue& questId, const std::string& type);
    static void ClaimGacha(const AnalyticValue& id, GachaClaimType claimType);

    static void IdleUpgrade() { SendIdleEvent("idle_vehicle_upgrade"); }
    static void IdleItemsTaken() { SendIdleEvent("idle_chest_opened"); }
    static void IdleFeatureStarted() { SendIdleEvent("idle_vehicle_available"); }

private:
    static void SendIdleEvent(const std::string& name);
};

}  // namespace analytics
