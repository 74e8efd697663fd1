/*
 * Turns game happenings into named analytics events and user properties and hands them to the
 * analytics manager. Most methods build a parameter list and call Send, which makes the event and
 * passes it to SendEvent. Fight events also ask the shared fight source for a description of the
 * current fight, so SetFightSource must come before them. Level progress supplies the attempt
 * count and best time.
 */
#include "services/analytics/analytics_helper.h"

#include "engine/core/services.h"
#include "engine/platform/attribution.h"
#include "engine/platform/device_info.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "frame/configs/constants.h"
#include "frame/configs/idle_scene_configs.h"
#include "frame/game_session.h"
#include "frame/prelude.h"
#include "frame/services/device_helper.h"
#include "progress/player_progress.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/fight_source.h"
#include "services/analytics/session.h"

namespace analytics {
namespace {

using engine::Platform;
using engine::Screen;
using Parameters = AnalyticEventData::Parameters;

// This is 9 hours, 59 minutes and 59 seconds, the last whole second before ten hours.
constexpr std::int64_t LastAliveSecond = 35'999;
constexpr std::string_view EnvironmentSentKey = "analytics_env_set";

// Gives the fight source a type of its own under which engine::Service can look it up.
struct RunningFight {
    Ref<IFightSource> Source;
};

// Returns a reference so that SetFightSource can assign through it. It may be empty, and callers
// that use it without a check need a source to have been set.
Ref<IFightSource>& Fight() {
    return engine::Service<RunningFight>().Source;
}

managers::AnalyticsManager& Manager() {
    return GameSession::GetManager<managers::AnalyticsManager>();
}

void Append(AnalyticEventData& event, const Parameters& parameters) {
    // Going through AddParam means that missing values and repeated keys are logged and left out,
    // and the rest of the event is still sent.
    for (const auto& [key, value] : parameters) event.AddParam(key, value);
}

// The first list goes ahead of the further one, which fixes their order in the event. If both hold
// the same key, the value from the first stays.
void Send(std::string name, const Parameters& parameters = {}, const Parameters& further = {}) {
    AnalyticEventData event(std::move(name));
    Append(event, parameters);
    Append(event, further);
    AnalyticsHelper::SendEvent(std::move(event));
}

// Shared by the environment event and the user property, so both report the same text.
std::string PlatformName() {
    return std::string(helpers::RuntimePlatformExtensions::ToNormalizedString(Platform::Device().Platform));
}

std::string ClientVersion() {
    return configs::Constants::ClientVersion.ToString();
}

// Session start and session close carry the same three keys, so the end time and duration are sent
// at the start as well, with whatever the session holds then.
Parameters SessionParameters(const managers::Session& session) {
    return {{"session_from", session.StartTimeStamp},
            {"session_till", session.EndTimeStamp},
            {"duration", session.Duration}};
}

// The timer uses real time, and the frame count beside it tells how many frames the loading has
// taken up to that point.
Parameters LoadingParameters() {
    return {{"timer", static_cast<float>(Clock::RealNow())}, {"frame", Clock::FrameCount()}};
}

enum class BestTime { Omit, Include };

// A level without saved state is reported with zeros rather than left out: level 4 gives
// location_id 4 and attempt_id 0, and best_time 0 if that is asked for.
Parameters AttemptParameters(int levelId, BestTime bestTime) {
    const pp::ILevelState* level = GameSession::PlayerProgress().LevelsState().GetLevelState(levelId);
    Parameters parameters{{"location_id", levelId}, {"attempt_id", level ? level->AttemptsCount() : 0}};
    if (bestTime == BestTime::Include) parameters["best_time"] = level ? level->GetBestSeconds() : 0;
    return parameters;
}

// The level's parameters come first and the fight's own follow, so best_time, when included,
// stands before timeline.
Parameters FightParameters(const FightFacts& fight, BestTime bestTime = BestTime::Omit) {
    Parameters parameters = AttemptParameters(fight.LevelId, bestTime);
    parameters["timeline"] = fight.TimelineSeconds;
    parameters["time"] = fight.RealSeconds;
    parameters["exp_level"] = fight.ExpLevel;
    return parameters;
}

// Puts the common fight parameters ahead of the event's own. A key in the second list must not
// repeat a common one, or its value is dropped.
void SendFightEvent(std::string name, const Parameters& parameters) {
    Send(std::move(name), FightParameters(Fight()->DescribeFight()), parameters);
}

void SendFightResult(bool won) {
    // One description serves both parameter lists, so all the fight's numbers come from the same
    // moment.
    const FightFacts fight = Fight()->DescribeFight();
    Parameters result{{"enemies", fight.EnemiesKilled},       {"bosses", fight.BossesSpawned},
                      {"boss_life", fight.BossHealthPercent}, {"gold", fight.Coins},
                      {"idle", fight.IdleResources},          {"exp", fight.Exp}};
    // Only a lost fight has a reason. Boss health of 40 percent gives "boss", and 0 gives "wave".
    if (!won) result["reason"] = fight.BossHealthPercent > 0 ? "boss" : "wave";
    std::string skills;
    // The comma goes before every skill but the first, so A at level 2 and B at level 1 give
    // "A=2,B=1". Without skills the text is empty but is still sent, as an empty string is not a
    // missing value.
    for (const auto& [skill, level] : fight.Skills)
        skills += fmt::format("{}{}={}", skills.empty() ? "" : ",", skill, level);
    result["skills"] = skills;
    Send(won ? "fight_win" : "fight_lose", FightParameters(fight, BestTime::Include), result);
}

}  // namespace

// Every event built here leaves through this call, with the mask handed on unchanged.
void AnalyticsHelper::SendEvent(AnalyticEventData event, AnalyticsApiTypes mask) {
    Manager().SendEvent(std::move(event), mask);
}

void AnalyticsHelper::SetUserProperty(const std::string& key, const AnalyticValue& value) {
    // User properties go to this one back end, whatever masks the events use.
    Manager().SetUserProperty(key, value, AnalyticsApiTypes::Tovix);
}

void AnalyticsHelper::OnAnalyticsInited() {
    SendEnvironmentDataEvent();
    // Only the id request is inside the try, so if it throws, the properties below are still set.
    try {
        Platform::Services().Attribution->RequestAdvertisingId(
            {Ref(&Manager()), [](const std::string& id) { SetUserProperty("advert_id", id); }});
    } catch (const std::exception&) {
        // Many devices have no advertising id, and nothing depends on one.
    }
    const engine::DeviceInfo& device = Platform::Device();
    SetUserProperty("vendor_id", helpers::DeviceHelper::GetDeviceId());
    SetUserProperty("current_version", ClientVersion());
    SetUserProperty("platform", PlatformName());
    SetUserProperty("device_name", device.Name);
    SetUserProperty("device_model", device.Model);
    SetUserProperty("os", device.OperatingSystem);
    SetUserProperty("dev_build", false);
}

void AnalyticsHelper::SendEnvironmentDataEvent() {
    engine::Preferences& preferences = Platform::Preferences();
    // Only the presence of the key is tested; its text is never read.
    if (preferences.Has(EnvironmentSentKey)) return;
    // Marked before sending, so the event goes out at most once for as long as the preferences
    // keep the key, even if building it fails.
    preferences.SetText(EnvironmentSentKey, "true");
    const engine::DeviceInfo& device = Platform::Device();
    // The values describe the device at this one moment. The resolution is a single text, such as
    // "1080 x 2340 @ 60Hz".
    Send("user_environment",
         {{"platform", PlatformName()},
          {"version", ClientVersion()},
          {"os", device.OperatingSystem},
          {"model", device.Model},
          {"name", device.Name},
          {"lang", device.Language},
          {"cpu", device.Processor},
          {"system_memory", device.SystemMemoryMegabytes},
          {"graphics_memory", device.GraphicsMemoryMegabytes},
          {"texture_size", device.MaxTextureSize},
          {"resolution", fmt::format("{} x {} @ {}Hz", Screen::Width(), Screen::Height(), Screen::RefreshRate())},
          {"screen_size", helpers::DeviceHelper::GetScreenDiagonalInches()},
          {"screen_dpi", Screen::Dpi()},
          {"shader_level", device.ShaderLevel}});
}

// Each field becomes a user property of its own. The keys are passed on exactly as spelled, in
// mixed styles, so respelling one would report a different property.
void AnalyticsHelper::SetAttribution(const InstallSource& source) {
    SetUserProperty("client_media_source", source.MediaSource);
    SetUserProperty("client_campaign", source.Campaign);
    SetUserProperty("adjust_id", source.Adid);
    SetUserProperty("attributionNetwork", source.Network);
    SetUserProperty("attributionCostAmount", source.CostAmount);
    SetUserProperty("attributionTrackerName", source.TrackerName);
    SetUserProperty("creative", source.Creative);
    SetUserProperty("cost_type", source.CostType);
}

void AnalyticsHelper::OnSessionStart(const managers::Session& session) {
    // The manager is told of the session before the event is sent. Closing a session makes no
    // matching call.
    Manager().OnSessionStart();
    Send("session_start", SessionParameters(session));
}

void AnalyticsHelper::OnSessionEnd(const managers::Session& session) {
    Send("session_close", SessionParameters(session));
}

void AnalyticsHelper::SendAlive(std::int64_t allSessionsDuration, std::int64_t currentSessionDuration) {
    // The total over all sessions decides whether to send, but the current session's length is
    // what is sent. A total of 35,999 with 60 in this session sends duration 60, while a total of
    // 36,000 sends nothing.
    if (allSessionsDuration <= LastAliveSecond) Send("session_alive", {{"duration", currentSessionDuration}});
}

void AnalyticsHelper::OnLoadingInitial() {
    Send("loading_initial", LoadingParameters());
}

void AnalyticsHelper::OnLoadingStepComplete(const std::string& step) {
    // The step's name follows the timer and frame, so all loading events begin alike.
    Send("loading_step", LoadingParameters(), {{"name", step}});
}

void AnalyticsHelper::OnLoadingComplete() {
    Send("loading_complete", LoadingParameters());
}

void AnalyticsHelper::OnTutorialStepStart(const std::string& id) {
    Send("tutorial_step_start", {{"step_id", id}});
}

// The id is ignored, so the event does not tell which tutorial ended.
void AnalyticsHelper::OnTutorialComplete(const std::string&) {
    Send("tutorial_complete");
}

void AnalyticsHelper::Tutor2CompleteEventForMarketing() {
    // Bypasses Send to give a mask of its own: AllWithSocial is 15 and includes the Social bit 8,
    // which All, being 7, lacks.
    SendEvent(AnalyticEventData("tutor2_complete"), AnalyticsApiTypes::AllWithSocial);
}

// The hero's enum name is sent, not its number, so renaming an enumerator changes what is
// reported.
void AnalyticsHelper::HeroLevelUp(const Enumerator& heroId, int level) {
    Send("hero_level_up", {{"hero_up_id", heroId}, {"hero_up_level", level}});
}

void AnalyticsHelper::HeroGradeUp(const Enumerator& heroId, int grade) {
    Send("hero_grade_up", {{"hero_up_id", heroId}, {"hero_up_grade", grade}});
}

void AnalyticsHelper::LevelUnlocked(int id) {
    Send("location_opened", {{"location_id", id}});
}

void AnalyticsHelper::LevelTaskComplete(int levelId, int taskId) {
    Send("location_goal_finished", {{"location_id", levelId}, {"goal_number", taskId}});
}

void AnalyticsHelper::LevelComplete(int levelId) {
    Send("location_finished", {{"location_id", levelId}});
}

// An empty source is accepted, but after that only OnItemChanged may be called among the methods
// that use the fight, since it alone checks for one.
void AnalyticsHelper::SetFightSource(Ref<IFightSource> source) {
    Fight() = source;
}

void AnalyticsHelper::CoreStarted() {
    // Takes only the level from the fight, leaving out the timeline, time and experience level
    // that the later fight events carry.
    Send("fight_start", AttemptParameters(Fight()->DescribeFight().LevelId, BestTime::Include));
}

void AnalyticsHelper::OnSkillSelected(const Enumerator& skillId) {
    // The enumerator's number looks up the level and its name is sent as the id. The level is read
    // during this call, so it includes the new choice only if the fight has already applied it.
    SendFightEvent("fight_level_up", {{"skill_id", skillId}, {"skill_level", Fight()->SkillLevel(skillId.Number)}});
}

void AnalyticsHelper::OnSkillChanged(int cost) {
    SendFightEvent("fight_skill_refresh", {{"cost", cost}});
}

// The id may be a number, a text or an enum. A missing one is logged and dropped, and the event
// goes out without it.
void AnalyticsHelper::OnBossAppear(const AnalyticValue& bossId, int bossNumber) {
    SendFightEvent("fight_boss_appear", {{"boss_id", bossId}, {"boss_number", bossNumber}});
}

void AnalyticsHelper::OnKilledBoss(const AnalyticValue& bossId, int duration, int bossNumber) {
    // This duration is the caller's figure for the boss and stands beside the fight's own time and
    // timeline.
    SendFightEvent("fight_kill_boss", {{"boss_id", bossId}, {"duration", duration}, {"boss_number", bossNumber}});
}

void AnalyticsHelper::OnRecover(int cost) {
    // The fight is described twice, here for the number of revives and again in SendFightEvent, so
    // describing it must not change it.
    SendFightEvent("fight_revive", {{"cost", cost}, {"revive_number", Fight()->DescribeFight().Revives}});
}

void AnalyticsHelper::OnLose() {
    SendFightResult(false);
}

void AnalyticsHelper::OnWin() {
    SendFightResult(true);
}

void AnalyticsHelper::OnItemChanged(const Enumerator& itemId, int delta, const Enumerator& reason) {
    // Widened before abs because the lowest int has no positive counterpart in int: -2147483648
    // becomes 2147483648 here. The sign survives only in the event's name, so -30 is sent as
    // item_spend with amount 30.
    const std::int64_t amount = std::abs(static_cast<std::int64_t>(delta));
    // Checks for a source first, as items also change outside fights. Without a running fight, the
    // level and attempt are left out.
    const bool fighting = Fight() && Fight()->IsFighting();
    Send(delta > 0 ? "item_purchase" : "item_spend",
         {{"item", itemId}, {"amount", amount}, {amount > 0 ? "source" : "reason", reason}},
         fighting ? AttemptParameters(Fight()->DescribeFight().LevelId, BestTime::Omit) : Parameters());
}

void AnalyticsHelper::OnBankOpen(const Enumerator& source) {
    Send("bank_opened", {{"source", source}});
}

void AnalyticsHelper::OnBankItemClick(const Enumerator& source, const AnalyticValue& itemId) {
    Send("bank_item_clicked", {{"item_id", itemId}, {"source", source}});
}

void AnalyticsHelper::AdShowSucceess(const std::string& placementId, const Enumerator& source) {
    Send("ad_show_success", {{"ad_id", placementId}, {"source_id", source}});
}

// The result goes out by name, so a show that the player skipped reads "Cancelled" and a broken
// one "Failed".
void AnalyticsHelper::AdShowFailed(const std::string& placementId, const Enumerator& source, const Enumerator& result) {
    Send("ad_show_failed", {{"ad_id", placementId}, {"source_id", source}, {"fail_reason", result}});
}

// The id is an AnalyticValue so that callers can pass a number, a text or an enum without
// converting it.
void AnalyticsHelper::QuestStarted(const AnalyticValue& questId, const std::string& type) {
    Send("quest_start", {{"quest_id", questId}, {"quest_type", type}});
}

void AnalyticsHelper::QuestClaimed(const AnalyticValue& questId, const std::string& type) {
    Send("quest_claimed", {{"quest_id", questId}, {"quest_type", type}});
}

void AnalyticsHelper::ClaimGacha(const AnalyticValue& id, GachaClaimType claimType) {
    // The claim type is converted to its enum name, like the other enums reported here.
    Send("gacha_claimed", {{"gacha_id", id}, {"claim_type", claimType}});
}

// The caller chooses the event's name, so different idle events share one set of parameters.
void AnalyticsHelper::SendIdleEvent(const std::string& name) {
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    const pp::IIdleState& idle = progress.IdleState();
    const configs::VehicleConfig& vehicle = idle.GetCurrentVehicleConfig();
    // Levels count from 0 in the state and from 1 in the event, so a vehicle at level 0 is
    // reported as 1. The engaged slots are the assigned heroes, to be read against the vehicle's
    // total in slots.
    Send(name, {{"vehicle_type", vehicle.AnalyticsId()},
                {"vehicle_level", idle.CurrentLevel() + 1},
                {"vehicle_power", idle.GetAssignedHeroesLevelsSum()},
                {"engaged_slots", idle.AssignedHeroes().size()},
                {"slots", vehicle.HeroSlotsCount()},
                {"heroes_available", progress.HeroesState().UnlockedCount()}});
}

}  // namespace analytics
