/*
 * Plays the idle mode through the lobby as a player would, by taps, waits and restarts, and
 * compares what the screen shows with the saved progress. The fixture replaces the idle config
 * with small round numbers, so rewards can be worked out by hand. Commands set up a player's past
 * quickly, and a restart then makes the lobby build itself from that state. Advance, Step and
 * Expect let the game run, while shifting the UTC clock stands for time away.
 */
#include <gmock/gmock.h>

#include "engine/animation/state_graph.h"
#include "engine/assets/assets.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "frame/configs/hero_config.h"
#include "frame/events/global_event_manager.h"
#include "idle/idle_commands.h"
#include "idle/idle_helper.h"
#include "idle/popups/assign_idle_hero_ui.h"
#include "idle/scene/idle_enemy_controller.h"
#include "idle/scene/idle_enemy_loot_fx.h"
#include "idle/scene/idle_hero_view.h"
#include "idle/scene/idle_scene_events.h"
#include "progress/commands/hero_commands.h"
#include "progress/commands/level_commands.h"
#include "progress/commands/settings_commands.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "support/engine_test.h"
#include "support/lobby_driver.h"

namespace {

using namespace command_processor;
using namespace std::chrono_literals;
using configs::HeroId;
using configs::ItemId;
using events::GlobalEventManager;
using idle::IdleHelper;
using testing::Contains;
using testing::ElementsAre;

constexpr std::string_view Take = "IdleUI/Storage/Take";
constexpr std::string_view Upgrade = "IdleUI/Upgrade/Buy";

/// One hero of the first level makes 360 coins, 36 spare parts and 1 card an hour.
constexpr const char* Rules = R"({
"_requiredSagaLevel": 1, "_minIdlePeriodDuration": 300, "_maxIdlePeriodDuration": 28800,
"_instantIdleProductionDuration": 9005, "_instantIdleProductionEnergyPrice": 1, "_heroesPowerDisplayMult": 100,
"_startIdleStats": {"CoinsRate": 0, "IdleResourcesRate": 0, "HeroCardsRate": 0},
"_coinsBusBaseRate": 0, "_idleResourcesBusBaseRate": 0, "_heroCardsBusBaseRate": 0,
"_coinsHeroFactor": 8640, "_idleResourcesHeroFactor": 864, "_heroCardsHeroFactor": 24,
"_levels": [
{},
{"_upgradePrice": {"_items": [{"_itemId": "IdleResource", "_count": 500}]}, "_addedIdleStats": {"CoinsRate": 1}},
{"_addedIdleStats": {"VehicleIndex": 1, "CoinsRate": 1}},
{"_addedIdleStats": {"CoinsRate": 1}}
]
})";

class IdleTabTest : public support::TestOn<support::LobbyDriver> {
protected:
    // The patch is in place before Boot. The hero factors are daily: 8640 / 24 gives 360 coins an
    // hour, and 28800 seconds cap a period at 8 hours.
    IdleTabTest() { engine::Assets::Patch("Configs/IdleConfig", Rules); }

    /// Boots as a player who has come far enough and seen the welcome.
    void ReachTheIdleMode() {
        Boot();
        // The first three tutorials are done by command, leaving the idle mode's own, number 4,
        // open.
        for (const char* tutorial : {"1", "2", "3"}) CompleteTutorCommand(tutorial).TryExecute();
        WinLevelCommand(0, 0, 0).Execute();
        ShowLevelUnlockAnimationCommand(1).Execute();
        SetIdleWelcomeSeenCommand().Execute();
    }

    // The rules are patched in again after the restart and before the boot, so that the new
    // session runs on them too.
    void ComeBackAfter(std::chrono::seconds absence) {
        Clock::ShiftUtc(absence);
        Restart();
        engine::Assets::Patch("Configs/IdleConfig", Rules);
        Boot();
    }

    void OpenIdleTab() {
        SettleLobby();
        OpenTab("Idle");
    }

    // The hero is seated by a command, and the restart without absence then brings the lobby up
    // with the crew already aboard.
    void StartPatrol() {
        ReachTheIdleMode();
        AssignIdleHeroCommand(HeroId::Rifleman).Execute();
        ComeBackAfter(0s);
        OpenIdleTab();
    }

    static void Unlock(HeroId hero) {
        // Grants exactly the price, so the purchase spends it again and leaves the item counts as
        // they were.
        for (const auto& [item, count] : helpers::HeroesHelper::GetHeroConfig(hero).UnlockPrice().ToDictionary())
            GrantItem(item, count);
        PurchaseUnlockHeroCommand(hero).Execute();
    }

    void TapIcon(HeroId hero) {
        for (const auto& icon : Require("AssignIdleHeroUI").GetAllInChildren<idle::IdleHeroIcon>()) {
            if (icon->HeroId() == hero) Tap(icon->Node());
        }
        Advance(0.15);
    }

    /// Closes the reward popup, and tells how many slots it had.
    int CloseRewards() {
        Expect("the rewards", [] { return CanTap("TakeIdleRewardsUI/Take"); });
        Step(2);
        // Counted before the tap, since the popup is gone afterwards; one child of the tray is
        // left out of the count.
        const int slots = Require("TakeIdleRewardsUI/Tray").ChildCount() - 1;
        TapWhenReady("TakeIdleRewardsUI/Take");
        Expect("the popup to close", [] { return !Find("TakeIdleRewardsUI"); });
        return slots;
    }

    // Read from the views in the vehicle, not from the saved state, so a scene that lags behind
    // shows up.
    static std::vector<HeroId> Crew() {
        std::vector<HeroId> crew;
        for (const auto& view : Require("Scene/Vehicle").GetAllInChildren<idle::IdleHeroView>())
            crew.push_back(view->HeroId());
        return crew;
    }
    static pp::IPlayerProgress& Progress() { return GameSession::PlayerProgress(); }
    static int Count(ItemId item) { return Progress().ItemsState().GetItemCount(item); }
    // Cards are drawn at random by weight, so the total over the drawable kinds is what a test can
    // predict.
    static int Cards() {
        int cards = 0;
        for (const auto& [card, weight] : IdleHelper::Config().HeroCardRandomWeights()) cards += Count(card);
        return cards;
    }
    static std::string_view ChestStage() { return Require("IdleUI/Chest").Get<engine::StateGraph>()->CurrentState(); }
    static float Bar() { return Require("IdleUI/Progress").Get<engine::Slider>()->Value(); }
};

TEST_F(IdleTabTest, TheWelcomeBringsTheTabAndTheTutorialSeatsAHeroEvenAfterAQuitHalfway) {
    Boot();
    for (const char* tutorial : {"1", "2", "3"}) CompleteTutorCommand(tutorial).TryExecute();
    WinLevelCommand(0, 0, 0).Execute();
    ShowLevelUnlockAnimationCommand(1).Execute();
    // Boots with the level won but the welcome unseen, which is why the tab isn't there yet.
    ComeBackAfter(0s);
    EXPECT_FALSE(Find("LobbyMainUI/TabBar/Idle"));

    TapWhenReady("IdleWelcomeUI/Ok");
    Expect("the tutorial", [] { return static_cast<bool>(Find("Tutor4UI/Step1")); });
    EXPECT_FALSE(CanTap("LobbyMainUI/TabBar/Quests"));
    OpenTab("Idle");
    TapWhenReady("IdleUI/Assign");
    Expect("the last step", [] { return CanTap("AssignIdleHeroUI/Heroes/Hero"); });
    EXPECT_FALSE(CanTap("AssignIdleHeroUI/Done"));

    // The quit comes before the hero is seated; the next boot has to seat the Rifleman and finish
    // tutorial 4 without showing the welcome again.
    ComeBackAfter(0s);
    EXPECT_THAT(SettleLobby(), testing::Not(Contains("IdleWelcomeUI")));
    EXPECT_TRUE(Progress().TutorState().IsTutorComplete("4"));
    EXPECT_THAT(IdleHelper::State().AssignedHeroes(), ElementsAre(HeroId::Rifleman));
    EXPECT_TRUE(CanTap("LobbyMainUI/TabBar/Map"));
}

TEST_F(IdleTabTest, HeroesAreSeatedByTapsAndTheSceneFollows) {
    ReachTheIdleMode();
    CompleteTutorCommand("4").Execute();
    Unlock(HeroId::Sniper);
    Unlock(HeroId::Melee);
    ComeBackAfter(0s);
    OpenIdleTab();
    EXPECT_EQ(TextAt(Take), "No crew");
    EXPECT_FALSE(CanTap(Take));

    TapWhenReady("IdleUI/Assign");
    Expect("the popup", [] { return CanTap("AssignIdleHeroUI/Done"); });
    EXPECT_FALSE(Find("IdleUI/Assign"));
    // Sniper takes a seat and can't leave it as the last hero, Rifleman takes the second, and
    // Melee finds none.
    for (const HeroId hero : {HeroId::Sniper, HeroId::Sniper, HeroId::Rifleman, HeroId::Melee}) TapIcon(hero);
    EXPECT_THAT(Crew(), ElementsAre(HeroId::Sniper, HeroId::Rifleman)) << "the last one stays, and there are two seats";
    // The empty seat that comes first must not be taken for the Rifleman's.
    for (const HeroId hero : {HeroId::Melee, HeroId::Sniper, HeroId::Melee, HeroId::Rifleman}) TapIcon(hero);
    // From Sniper and Rifleman: Melee is refused, Sniper leaves the first seat, Melee takes it,
    // and Rifleman leaves the second.
    EXPECT_THAT(Crew(), ElementsAre(HeroId::Melee));
    EXPECT_EQ(Require("AssignIdleHeroUI/Heroes").ChildCount(), 2);

    TapWhenReady("AssignIdleHeroUI/Done");
    Expect("the button", [] { return CanTap("IdleUI/Assign"); });
    EXPECT_EQ(TextAt("IdleUI/Power"), "100");
    EXPECT_THAT(TextAt("IdleUI/Coins/Speed"), testing::ContainsRegex("360|359"));
}

TEST_F(IdleTabTest, TheCrewShootsAndLootFliesToTheChestUntilTheTabIsLeft) {
    StartPatrol();
    // Taken before loot can shake the chest, as the place it must come back to.
    const Vector3 chest = Require("IdleUI/Chest").Position();
    int shots = 0;
    int landed = 0;
    const Guard hearShots = GlobalEventManager::Listen<events::IdleHeroShootEvent>([&](const auto&) { ++shots; });
    Guard hearLoot = GlobalEventManager::Listen<events::IdleLootCollectedEvent>([&](const auto&) {
        // any_of adds one at most per event, so landed counts the events that came while some loot
        // was within 0.45 of the chest.
        landed += std::ranges::any_of(
            Require("IdleUI").GetAllInChildren<idle::IdleEnemyLootFx>(),
            [&](const auto& loot) { return engine::Length(loot->Node().Position() - chest) < 0.45f; });
    });
    Expect("loot in the chest", [&] { return landed >= 3; });
    // The handler requires IdleUI, so it stops listening before the test leaves the tab.
    hearLoot.Release();
    for (const auto& enemy : Require("Scene").GetAllInChildren<idle::IdleEnemyController>())
        EXPECT_GT(enemy->Node().Position().x, 0.f) << "the barricade holds";

    // A full chest is shaken by the loot that bounces off it, and stays where it was.
    Clock::ShiftUtc(9h);
    Expect("a shake", [&] { return Require("IdleUI/Chest").Position() != chest; });
    OpenTab("Map");
    // Set to zero after the change of tab, so a count above zero means the hidden crew kept
    // shooting.
    shots = 0;
    Advance(4);
    EXPECT_EQ(shots, 0);
    OpenTab("Idle");
    EXPECT_LT(engine::Length(Require("IdleUI/Chest").Position() - chest), 1e-4f);
    EXPECT_EQ(ChestStage(), "Stage5");

    // Loot is in the air as the lobby goes.
    Expect("more loot", [] { return static_cast<bool>(Require("IdleUI").GetInChildren<idle::IdleEnemyLootFx>()); });
    OpenTab("Map");
    StartSelectedLevel();
    EXPECT_FALSE(Find("Scene/Vehicle"));
}

TEST_F(IdleTabTest, ATakePaysForTheTimeAwayNeverLessThanNothingAndNeverAboveTheCap) {
    StartPatrol();
    EXPECT_FALSE(CanTap(Take));
    // The countdown runs from the minimum period of 300 seconds, some of which have gone.
    EXPECT_THAT(TextAt(Take), testing::StartsWith("00:04:"));

    ComeBackAfter(2h + 30min);
    OpenIdleTab();
    EXPECT_EQ(ChestStage(), "Stage3");
    int coins = Count(ItemId::coin);
    const int parts = Count(ItemId::IdleResource);
    const int cards = Cards();
    TapWhenReady(Take);
    EXPECT_GE(CloseRewards(), 3);
    // 2.5 hours at 360 make 900, and the seconds spent in the lobby add about one more.
    EXPECT_NEAR(Count(ItemId::coin) - coins, 901, 2);
    EXPECT_EQ(Count(ItemId::IdleResource) - parts, 90);
    // 2.5 cards are due, and the take pays whole ones.
    EXPECT_EQ(Cards() - cards, 2);
    EXPECT_EQ(TextAt("IdleUI/Coins/Amount"), "0");
    EXPECT_EQ(ChestStage(), "Stage1");

    coins = Count(ItemId::coin);
    Clock::ShiftUtc(-48h);
    // The clock now lies two days back; time that runs from here must neither lower the amount nor
    // let the chest pay.
    Advance(5.1);
    Tap("IdleUI/Chest");
    EXPECT_FALSE(CanTap(Take));
    EXPECT_EQ(TextAt("IdleUI/Coins/Amount"), "0");
    EXPECT_EQ(Count(ItemId::coin), coins);

    // Taken as after a suspension: before the tab's next store.
    Clock::ShiftUtc(24h * 400);
    TapWhenReady("IdleUI/Chest");
    CloseRewards();
    // 400 days come down to the cap of 8 hours.
    EXPECT_NEAR(Count(ItemId::coin) - coins, 8 * 360, 1);
}

TEST_F(IdleTabTest, InstantProductionCostsEnergyAndComesBackAfterEnergyIsBought) {
    StartPatrol();
    GrantItem(ItemId::crystal, 1000);
    const auto energy = [] { return Progress().EnergyState().GetCurrentLives(); };
    while (energy() > 0) IdleQuickEarningsCommand({}).Execute();
    const int coins = Count(ItemId::coin);
    const int cards = Cards();
    // Kept to show that instant production leaves the running period alone.
    const auto periodStart = IdleHelper::State().IdlePeriodStartTime();

    TapWhenReady("IdleUI/Quick");
    TapWhenReady("IdleQuickEarningsUI/Buy");
    TapWhenReady("BuyEnergyUI/Gems/Buy");
    // Buying energy leads back to the offer without accepting it, so a second tap on Buy is
    // needed.
    Expect("the offer again", [] { return CanTap("IdleQuickEarningsUI/Buy"); });
    EXPECT_EQ(Count(ItemId::coin), coins);
    EXPECT_EQ(TextAt("IdleQuickEarningsUI/Cards"), "2");

    const int before = energy();
    TapWhenReady("IdleQuickEarningsUI/Buy");
    CloseRewards();
    EXPECT_EQ(energy(), before - 1);
    // 9005 seconds at 0.1 coins a second are 900.5, cut to 900; 2.5 cards are cut to 2.
    EXPECT_EQ(Count(ItemId::coin) - coins, 900);
    EXPECT_EQ(Cards() - cards, 2);
    EXPECT_EQ(IdleHelper::State().IdlePeriodStartTime(), periodStart);
}

TEST_F(IdleTabTest, UpgradesFillTheBarSwapTheVehicleAndEnd) {
    StartPatrol();
    TapWhenReady("IdleUI/UpgradeTab");
    // The first upgrade costs 500 parts and the player has fewer, so the tap must leave the level
    // at 0.
    TapWhenReady(Upgrade);
    EXPECT_EQ(IdleHelper::State().CurrentLevel(), 0);
    EXPECT_FALSE(Find("IdleUI/UpgradeTab/Badge"));

    OpenTab("Map");
    GrantItem(ItemId::IdleResource, 500);
    OpenTab("Idle");
    EXPECT_TRUE(Find("IdleUI/UpgradeTab/Badge"));
    TapWhenReady("IdleUI/UpgradeTab");
    TapWhenReady(Upgrade);
    Advance(0.4);
    // The bar measures the way to the next vehicle: the truck comes with the second upgrade, so
    // the first fills half.
    EXPECT_EQ(Bar(), 0.5f);
    EXPECT_TRUE(Find("Scene/Pickup"));

    // This level has no _upgradePrice in the rules, so it needs no further parts.
    TapWhenReady(Upgrade);
    Advance(3);
    EXPECT_EQ(Bar(), 0.f);
    EXPECT_FALSE(Find("Scene/Pickup"));
    EXPECT_TRUE(Find("Scene/Truck"));
    EXPECT_THAT(Crew(), ElementsAre(HeroId::Rifleman));
    const configs::VehicleConfig& truck = IdleHelper::Config().Vehicles()[1];
    EXPECT_EQ(Require("Scene/Camera").Get<engine::Camera>()->OrthographicSize(), truck.CameraSizePhone());
    EXPECT_EQ(Require("Scene/Camera").Position(), truck.CameraPositionPhone());

    // The level figures read the same in every language.
    SetLanguageCommand(localization::Language::RU).Execute();
    TapWhenReady(Upgrade);
    Advance(1);
    // Levels are counted from 0 and shown from 1, so index 3, the last in the rules, reads 4.
    EXPECT_EQ(TextAt("IdleUI/Progress"), "Level 4");
    EXPECT_EQ(Bar(), 1.f);
    EXPECT_TRUE(Find("IdleUI/Buy/Max"));
    EXPECT_FALSE(CanTap(Upgrade));

    TapWhenReady("IdleUI/Assign");
    Expect("the popup", [] { return CanTap("AssignIdleHeroUI/Done"); });
    const auto icon = Require("AssignIdleHeroUI").GetInChildren<idle::IdleHeroIcon>();
    EXPECT_EQ(icon->Node().GetInChildren<engine::Label>()->Text(), "Lvl1");
}

}  // namespace
