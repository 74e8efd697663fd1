/*
 * Checks the gameplay events against a booted game with real player progress, where only the
 * attribution service and the fight are scripted. Events are raised through the analytics helper,
 * and the scripted attribution service records them as text, along with the parameters of the last
 * one. The fight's numbers come from whatever source was last handed to SetFightSource, while
 * level, attempt, items and vehicle come from the progress that commands have changed. Expected
 * values are therefore read from the progress where they depend on the configs.
 */
#include "frame/configs/configs.h"
#include "frame/configs/idle_scene_configs.h"
#include "idle/idle_commands.h"
#include "progress/commands/level_commands.h"
#include "progress/item_change_reason.h"
#include "progress/player_progress.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/fight_source.h"
#include "services/analytics_fixture.h"
#include "skills/framework/skill_id.h"
#include "support/game_test.h"

namespace analytics {
namespace {

using namespace testing;
using configs::ItemId;

// Stands in for a running fight. A test can change Fighting and Facts between two events, and the
// next event is expected to show the change.
struct ScriptedFight final : Object, IFightSource {
    bool IsFighting() const override { return Fighting; }
    FightFacts DescribeFight() const override { return Facts; }
    // Answers 3 for the Pistol alone, so the skill_level=3 expected below also shows that the
    // right id was asked for.
    int SkillLevel(int skillId) const override { return skillId == static_cast<int>(core::SkillId::Pistol) ? 3 : 0; }

    bool Fighting = true;
    // The numbers from TimelineSeconds to Revives all differ, so two facts swapped in an event
    // would show in the expected text.
    FightFacts Facts{.TimelineSeconds = 1.5f,
                     .RealSeconds = 2,
                     .ExpLevel = 3,
                     .Exp = 4.5f,
                     .EnemiesKilled = 5,
                     .BossesSpawned = 6,
                     .Coins = 7,
                     .IdleResources = 8,
                     .Revives = 9,
                     .Skills = {{"A", 1}, {"B", 2}}};
};

class GameplayEventsTest : public support::GameTest {
protected:
    GameplayEventsTest() {
        // Installed before Boot, so that the services which Boot sets up find this recorder. The
        // member already exists here, because its initializer runs before the constructor's body.
        engine::Platform::Services().Attribution = _attribution;
        Boot();
    }
    template <class Action>
    std::vector<std::string> EventsOf(Action action) {
        // Cleared first, so that events raised by booting or by a test's preparations do not
        // count. The result is a copy and is not touched by a later call.
        _attribution->Events.clear();
        action();
        return _attribution->Events;
    }

    std::shared_ptr<support::ScriptedAttribution> _attribution = std::make_shared<support::ScriptedAttribution>();
};

TEST_F(GameplayEventsTest, EveryEventEndsWithThePlayersState) {
    AnalyticsHelper::LevelComplete(0);
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    const auto count = [&](ItemId id) { return std::to_string(progress.ItemsState().GetItemCount(id)); };
    // ElementsAre also checks the order: the event's own location_id comes first, then the common
    // parameters, and level_id last. A new common parameter has to be added here at its place.
    EXPECT_THAT(_attribution->LastParameters,
                ElementsAre(Key("location_id"), Pair("user_id", progress.UserId()), Key("timestamp_client"),
                            Pair("session_version", progress.CurrentClientVersion().ToString()),
                            Pair("global_gem", count(ItemId::crystal)), Pair("global_gold", count(ItemId::coin)),
                            Pair("global_idle", count(ItemId::IdleResource)),
                            Pair("global_energy", std::to_string(progress.EnergyState().GetCurrentLives())),
                            Pair("hero_id", engine::EnumName(progress.HeroesState().CurrentHeroId())),
                            Key("hero_level"), Pair("level_id", "0")));
}

TEST_F(GameplayEventsTest, FightEventsDescribeTheAttempt) {
    // Starting the level is what makes attempt_id 1 in the events below. The item test starts no
    // level and gets attempt_id=0.
    command_processor::StartLevelCommand(0).Execute();
    const auto fight = Make<ScriptedFight>();
    AnalyticsHelper::SetFightSource(fight);
    // The start of the events in mid-fight. Those that end a fight use the longer text below,
    // which adds best_time and the counts of enemies and bosses.
    const std::string prefix = " location_id=0 attempt_id=1 timeline=1.5 time=2 exp_level=3";
    const std::string result =
        " location_id=0 attempt_id=1 best_time=0 timeline=1.5 time=2 exp_level=3 enemies=5 bosses=6";
    EXPECT_THAT(EventsOf([&] {
                    AnalyticsHelper::CoreStarted();
                    AnalyticsHelper::OnSkillSelected(core::SkillId::Pistol);
                    AnalyticsHelper::OnRecover(30);
                    AnalyticsHelper::OnWin();
                    AnalyticsHelper::OnLose();
                    // The same loss is reported a second time with only this changed, and its
                    // reason turns from wave to boss. The field's default shows as boss_life=0 in
                    // the events before.
                    fight->Facts.BossHealthPercent = 1;
                    AnalyticsHelper::OnLose();
                }),
                ElementsAre("fight_start location_id=0 attempt_id=1 best_time=0",
                            "fight_level_up" + prefix + " skill_id=Pistol skill_level=3",
                            "fight_revive" + prefix + " cost=30 revive_number=9",
                            "fight_win" + result + " boss_life=0 gold=7 idle=8 exp=4.5 skills=A=1,B=2",
                            "fight_lose" + result + " boss_life=0 gold=7 idle=8 exp=4.5 reason=wave skills=A=1,B=2",
                            HasSubstr(" reason=boss ")));
}

TEST_F(GameplayEventsTest, ItemChangesNameTheLevelOnlyDuringAFight) {
    const auto reason = helpers::ItemChangeReason::IdleProduced;
    const auto fight = Make<ScriptedFight>();
    EXPECT_THAT(EventsOf([&] {
                    // No fight source is set yet, and the amount is zero. It is reported as
                    // item_spend, with the reason under the key "reason", where the two later
                    // calls use "source".
                    AnalyticsHelper::OnItemChanged(ItemId::coin, 0, reason);
                    AnalyticsHelper::SetFightSource(fight);
                    // A negative change becomes item_spend with the positive amount 5, and during
                    // the fight it also names the location and the attempt.
                    AnalyticsHelper::OnItemChanged(ItemId::coin, -5, reason);
                    // The source stays set but no longer reports a fight, which is enough to leave
                    // out location_id and attempt_id.
                    fight->Fighting = false;
                    AnalyticsHelper::OnItemChanged(ItemId::coin, 5, reason);
                }),
                ElementsAre("item_spend item=coin amount=0 reason=IdleProduced",
                            "item_spend item=coin amount=5 source=IdleProduced location_id=0 attempt_id=0",
                            "item_purchase item=coin amount=5 source=IdleProduced"));
}

TEST_F(GameplayEventsTest, IdleEventsDescribeTheVehicle) {
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    // The hero has to be assigned first: this one assignment gives engaged_slots=1, and the power
    // is expected to be the sum of the assigned heroes' levels.
    command_processor::AssignIdleHeroCommand(progress.HeroesState().CurrentHeroId()).Execute();
    const configs::VehicleConfig& vehicle = progress.IdleState().GetCurrentVehicleConfig();
    EXPECT_THAT(EventsOf(&AnalyticsHelper::IdleUpgrade),
                ElementsAre(fmt::format("idle_vehicle_upgrade vehicle_type={} vehicle_level=1 vehicle_power={} "
                                        "engaged_slots=1 slots={} heroes_available={}",
                                        vehicle.AnalyticsId(), progress.IdleState().GetAssignedHeroesLevelsSum(),
                                        vehicle.HeroSlotsCount(), progress.HeroesState().UnlockedCount())));
}

}  // namespace
}  // namespace analytics
