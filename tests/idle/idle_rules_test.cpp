/*
 * Checks the rules of idle production by running commands on a progress fixture and moving its
 * clock. A store command credits production to storage, and a take then pays the stored rewards
 * out; an attempt returns its result as text, either Ok or the reason for the refusal. Tests shift
 * time between these steps, so their order decides which seconds are credited at which rate.
 */
#include "idle/idle_commands.h"
#include "idle/idle_events.h"
#include "progress/commands/hero_commands.h"
#include "progress/commands/level_commands.h"
#include "progress/progress_fixture.h"
#include "progress/rewards.h"

namespace {

using namespace command_processor;
using namespace std::chrono_literals;
using configs::HeroId;
using enum configs::ItemId;
using testing::ElementsAre;

class IdleRulesTest : public support::ProgressFixture {
protected:
    // Looked up at each call, so it reaches the current state after a Relaunch too.
    pp::IIdleState& Idle() { return Progress().IdleState; }
    /// Two coins a second from here on.
    void Open() {
        // The order is needed: the welcome is refused with IdleMinLevelNotReached until a level is
        // won.
        WinLevelCommand(0, 0, 0).Execute();
        SetIdleWelcomeSeenCommand().Execute();
        AssignIdleHeroCommand(HeroId::Rifleman).Execute();
    }
    std::string Take() {
        // Storing comes first, so the rewards passed to the take include the time up to now.
        StoreProducedIdleItemsCommand().Execute();
        return Attempt(TakeStoredIdleItemsCommand(Idle().GetStoredRewards()));
    }
};

TEST_F(IdleRulesTest, TheModeOpensOnceAndProducesOnlyWithAHero) {
    EXPECT_EQ(Attempt(SetIdleWelcomeSeenCommand()), "IdleMinLevelNotReached");
    EXPECT_EQ(Idle().GetIdleItemProdSpeedPerSec(coin), 0.f);
    HearAs<events::IdlePeriodStartedEvent>("period");
    HearAs<events::IdleHeroAssignedEvent>("assigned");
    Open();
    EXPECT_THAT(TakeHeard(), ElementsAre("period", "assigned"));
    EXPECT_EQ(Attempt(SetIdleWelcomeSeenCommand()), "IdleWelcomeIsSeen");
    EXPECT_EQ(Idle().GetIdleItemProdSpeedPerSec(coin), 2.f);
    EXPECT_EQ(Idle().GetIdleItemProdSpeedPerSec(ReviveToken), 0.f);

    HeroLevelUpCommand(HeroId::Rifleman, {}, 1).Execute();
    EXPECT_EQ(Idle().GetHeroesPower(), 200);
    EXPECT_EQ(Idle().GetIdleItemProdSpeedPerSec(coin), 2.5f);
    EXPECT_FLOAT_EQ(Idle().GetIdleItemProdSpeedPerSec(crystal), 2.5f / 3600);
}

TEST_F(IdleRulesTest, ATakePaysWholeUnitsUpToTheCap) {
    Open();
    Pass(59s);
    EXPECT_EQ(Take(), "MinIdlePeriodNotPasses");
    Pass(2h - 59s);
    EXPECT_FALSE(Idle().IsPeriodEnded());
    Pass(1000 * 24h);
    Relaunch(Saved());
    EXPECT_TRUE(Idle().IsPeriodEnded());
    StoreProducedIdleItemsCommand().Execute();
    // The storage is already full, so this hour must add nothing.
    Pass(1h);
    EXPECT_EQ(Take(), "Ok");
    // 2600 coins were there before; of the 1000 days away, the cap of 2 hours pays 2 * 7200 =
    // 14400.
    EXPECT_EQ(Count(coin), 2600 + 14400);
    EXPECT_EQ(Count(crystal), 102);
    EXPECT_EQ(Count(IdleResource), 0);
    // Abstract cards are paid out as cards of particular heroes, so the sum of these is checked
    // and not the split.
    EXPECT_EQ(Count(HeroCardSniper) + Count(HeroCardMelee), 10);
    EXPECT_EQ(Count(HeroCardAbstract), 0);
    EXPECT_TRUE(Idle().StorageItems().empty());
    EXPECT_EQ(Idle().GetCurrentPeriodDuration(), 0);
}

TEST_F(IdleRulesTest, AClockSetBackNeitherTakesNorRepeatsProduction) {
    Open();
    Pass(100s);
    StoreProducedIdleItemsCommand().Execute();
    Pass(-1h);
    EXPECT_EQ(Take(), "MinIdlePeriodNotPasses");
    // The clock is now 101 seconds past the opening, so 2 * 101 = 202 coins are due; counting the
    // hour's jump would add 7200 more.
    Pass(1h + 1s);
    EXPECT_EQ(Take(), "Ok");
    EXPECT_EQ(Count(coin), 2600 + 202);
}

TEST_F(IdleRulesTest, AnUpgradeCreditsTheOldRateAndBringsASeat) {
    Open();
    EXPECT_EQ(Attempt(AssignIdleHeroCommand(HeroId::Sniper)), "HeroNotUnlocked");
    Progress().HeroesState.UnlockHero(HeroId::Sniper);
    EXPECT_EQ(Attempt(AssignIdleHeroCommand(HeroId::Rifleman)), "IdleHeroIsAssigned");
    EXPECT_EQ(Attempt(AssignIdleHeroCommand(HeroId::Sniper)), "NoEmptyIdleHeroSlots");
    EXPECT_EQ(Attempt(UnassignIdleHeroCommand(HeroId::Sniper)), "IdleHeroNotAssigned");
    EXPECT_EQ(Attempt(UnassignIdleHeroCommand(HeroId::Rifleman)), "IdleHeroIsLast");
    EXPECT_EQ(Attempt(UpgradeIdleCommand()), "NotEnoughItems");

    Give(IdleResource, 10);
    // The upgrade itself credits these 100 seconds at the old rate of 2; the 10 seconds after it
    // earn 4 each.
    Pass(100s);
    EXPECT_EQ(Attempt(UpgradeIdleCommand()), "Ok");
    EXPECT_THAT(TakeEvents().back(), testing::StartsWith("idle_vehicle_upgrade vehicle_type=big vehicle_level=2"));
    EXPECT_EQ(Attempt(UpgradeIdleCommand()), "IdleIsUpgradedMax");
    EXPECT_EQ(Count(IdleResource), 0);

    EXPECT_TRUE(Idle().CanAssignHeroes());
    EXPECT_EQ(Attempt(AssignIdleHeroCommand(HeroId::Sniper)), "Ok");
    EXPECT_EQ(Attempt(UnassignIdleHeroCommand(HeroId::Rifleman)), "Ok");
    Pass(10s);
    EXPECT_EQ(Take(), "Ok");
    EXPECT_EQ(Count(coin), 2600 + 100 * 2 + 10 * 4);
}

TEST_F(IdleRulesTest, QuickEarningsCostEnergy) {
    const IdleQuickEarningsCommand earn({std::make_shared<RewardItem>(coin, 50)});
    EXPECT_EQ(Attempt(earn), "Ok");
    // One energy is left, which is less than the price.
    EXPECT_EQ(Attempt(earn), "NotEnoughItems");
    EXPECT_EQ(Lives(), 1);
    EXPECT_EQ(Count(coin), 2650);
}

TEST_F(IdleRulesTest, StoredIndicesAreFittedToTheConfig) {
    Relaunch(R"({"IdleState": {"_currentLevel": 40, "_idleStats": {"VehicleIndex": 7},
                               "_assignedHeroes": [1000, 0, 0, 1, 55]}})");
    // Indices past the end of the config come down to the last one, and the five stored seats
    // shrink to one hero.
    EXPECT_EQ(Idle().CurrentLevel(), 1);
    EXPECT_EQ(Idle().IdleStats().VehicleIndex, 1);
    EXPECT_THAT(Idle().AssignedHeroes(), ElementsAre(HeroId::Rifleman));
}

}  // namespace
