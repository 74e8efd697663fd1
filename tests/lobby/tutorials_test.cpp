/*
 * Checks when each tutorial begins, what it lets the player tap, and what is left of it when it is
 * interrupted. A tutorial falls due through progress: the earlier ones are marked as done, and the
 * player is given the price of what the next one teaches. The tests then either follow the
 * spotlight by hand or let SettleLobby play the tutorial through. The order of granting, rebooting
 * and advancing decides whether it begins at all.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "idle/idle_commands.h"
#include "lobby/meta_fixture.h"
#include "progress/commands/hero_commands.h"
#include "progress/commands/level_commands.h"
#include "progress/commands/settings_commands.h"

namespace lobby {
namespace {

using configs::HeroId;
using helpers::HeroesHelper;

struct Tutorials : MetaTest {
    static bool IsComplete(std::string_view id) { return Progress().TutorState().IsTutorComplete(id); }
    static const command_processor::CompoundPrice& LevelUpPrice() {
        return HeroesHelper::GetNextLevel(HeroId::Rifleman)->UpgradePrice;
    }
    static const command_processor::CompoundPrice& UnlockPrice() {
        return HeroesHelper::GetHeroConfig(HeroId::Sniper).UnlockPrice();
    }

    // Marks only the listed tutorials as done, so the next one can begin as soon as its condition
    // is met.
    void BootAfter(std::initializer_list<const char*> done) {
        Boot();
        SkipTutorials(done);
        SettleLobby();
    }
    // Call it before Boot, so that the patched config is the one that loads.
    static void OpenTheIdleModeAtTheSecondLevel() {
        engine::Assets::Patch("Configs/IdleConfig", R"({"_requiredSagaLevel": 1})");
    }
    void AwaitSpotlightOn(std::string_view path) {
        // The target is tested for existence first, because two missing nodes would otherwise
        // compare as equal.
        Expect(path, [&] { return TutorialTarget() && TutorialTarget() == Find(path); });
        Advance(1.5);
    }
};

TEST_F(Tutorials, TheFirstLeavesOnlyStartToTapAndEndsWithTheLobby) {
    engine::Assets::Provide("Levels/0/Scenario", support::LevelOptions::Quiet);
    BootAndConsent();
    AwaitSpotlightOn("LevelMapUI/Start");
    EXPECT_FALSE(CanTap("LobbyMainUI/Quests") || CanTap("LevelMapUI/Settings"));
    StartSelectedLevel();
    EXPECT_TRUE(IsComplete("1"));
    EXPECT_FALSE(Find("Tutor1UI"));
}

TEST_F(Tutorials, TheSecondShowsTheCurrentHeroAndStartsOverAfterAQuit) {
    BootAfter({"1"});
    // The screen would open on this one.
    Afford(UnlockPrice());
    // Added on top of the unlock price. Afford would set the balances instead and could take away
    // what the unlock needs.
    for (const auto& entry : LevelUpPrice().Items()) GrantItem(entry.ItemId(), entry.Count());
    AwaitSpotlightOn("TabBar/Heroes");
    OpenTab("Heroes");
    AwaitSpotlightOn("HeroesUI/Action");
    // Once the tab is open, the tutorial moves on and leaves only the action button to tap.
    EXPECT_FALSE(CanTap("TabBar/Heroes"));

    Reboot();
    // Quitting halfway starts the tutorial over from the tab, not from the step it had reached.
    AwaitSpotlightOn("TabBar/Heroes");
    OpenTab("Heroes");
    TapWhenReady("HeroesUI/Action");
    EXPECT_TRUE(IsComplete("2"));
    EXPECT_EQ(Progress().HeroesState().GetCurrentHeroState()->GetCurrentLevelGlobal(), 1);
    EXPECT_FALSE(Require("HeroesUI/Action").Get<engine::Canvas>());
}

TEST_F(Tutorials, TheThirdWorksFromTheHeroesTabToo) {
    BootAfter({"1", "2"});
    OpenTab("Heroes");
    // The hero becomes affordable with the tab already open, so the tutorial cannot count on the
    // player tapping it.
    Afford(UnlockPrice());
    SettleLobby();
    EXPECT_TRUE(IsComplete("3"));
    EXPECT_EQ(Progress().HeroesState().CurrentHeroId(), HeroId::Sniper);
}

TEST_F(Tutorials, OneThatIsOfferedInTheMiddleOfAPaymentDoesNotBegin) {
    BootAfter({"1", "2"});
    Afford(UnlockPrice());
    // Runs in the same frame as the grant, so the price is already spent when the tutorial would
    // begin.
    command_processor::PurchaseUnlockHeroCommand(HeroId::Sniper).Execute();
    Advance(1);
    EXPECT_FALSE(Find("Tutor3UI"));
    EXPECT_FALSE(IsComplete("3"));
}

TEST_F(Tutorials, OneThatFallsDueOverTheOverviewOrAPopupWaitsForTheWayBack) {
    BootAfter({"1", "2"});
    ZoomOutMap();
    Afford(UnlockPrice());
    Advance(1);
    // A tutorial that had begun over the overview would have taken this button away.
    ASSERT_TRUE(CanTap("LevelMapUI/Zoom"));
    TapWhenReady("LevelMapUI/Zoom");
    AwaitSpotlightOn("TabBar/Heroes");
    EXPECT_TRUE(CanTap("TabBar/Heroes"));

    // Takes the cards back before the reboot, so that the tutorial is not due until the settings
    // popup is open.
    SetOwned(configs::ItemId::HeroCardSniper, 0);
    Reboot();
    TapWhenReady("LevelMapUI/Settings");
    Afford(UnlockPrice());
    Advance(1);
    ASSERT_TRUE(CanTap("LobbySettingsUI/Close"));
    TapWhenReady("LobbySettingsUI/Close");
    SettleLobby();
    EXPECT_TRUE(IsComplete("3"));
}

TEST_F(Tutorials, TheSecondIsNotOfferedWhileTheHeroWaitsForAGradeUp) {
    Boot();
    // Leaves the hero at the end of the first grade, where no further level can be bought.
    while (const auto* level = HeroesHelper::GetNextLevel(HeroId::Rifleman)) {
        Afford(level->UpgradePrice);
        command_processor::HeroLevelUpCommand(HeroId::Rifleman, level->UpgradePrice, 1).Execute();
    }
    command_processor::CompleteTutorCommand("1").Execute();
    Reboot();
    // Plenty of coins, so that a lack of money is not what keeps the tutorial away.
    GrantItem(configs::ItemId::coin, 100000);
    SettleLobby();
    EXPECT_FALSE(Find("Tutor2UI"));
    EXPECT_TRUE(CanTap("LobbyMainUI/TabBar/Heroes"));
}

TEST_F(Tutorials, TheFourthIsNotOfferedOnceAHeroIsSeated) {
    OpenTheIdleModeAtTheSecondLevel();
    BootAfter({"1", "2", "3"});
    command_processor::WinLevelCommand(0, 0, 0).Execute();
    command_processor::ShowLevelUnlockAnimationCommand(1).Execute();
    command_processor::SetIdleWelcomeSeenCommand().Execute();
    command_processor::AssignIdleHeroCommand(HeroId::Rifleman).Execute();
    // The patch has to go in again between the restart and the boot, which Reboot would leave no
    // room for.
    Restart();
    OpenTheIdleModeAtTheSecondLevel();
    Boot();
    SettleLobby();
    EXPECT_FALSE(Find("Tutor4UI"));
    EXPECT_TRUE(CanTap("LobbyMainUI/TabBar/Idle"));
}

TEST_F(Tutorials, NoVeilIsLeftOverALevel) {
    BootAfter({"1"});
    Afford(LevelUpPrice());
    AwaitSpotlightOn("TabBar/Heroes");
    // Leaves while the spotlight is on: the tutorial must vanish with the lobby and still count as
    // not done.
    StartLevel();
    EXPECT_FALSE(Find("Tutor2UI"));
    EXPECT_FALSE(IsComplete("2"));
}

}  // namespace
}  // namespace lobby
