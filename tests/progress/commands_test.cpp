/*
 * Runs progress commands in a session with small prices and checks the results they name, the item
 * counts and the order of the events they publish. Attempt asks the preconditions first and
 * executes only if they hold; a plain Execute serves where the name of the result is not of
 * interest. Heard events gather in one list that TakeHeard empties, so each expectation covers the
 * time since the last take. The steps of a test spend from the same purse, so moving one changes
 * what the later ones can afford.
 */
#include "engine/core/register.h"
#include "progress/commands/bank_commands.h"
#include "progress/commands/hero_commands.h"
#include "progress/commands/level_commands.h"
#include "progress/commands/notification_commands.h"
#include "progress/commands/settings_commands.h"
#include "progress/daily_bonus/daily_bonus_command.h"
#include "progress/heroes_helper.h"
#include "progress/level_helper.h"
#include "progress/quests/quest_events.h"
#include "progress_fixture.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/fight_source.h"

namespace {

using namespace command_processor;
using namespace std::chrono_literals;
using configs::HeroId;
using enum configs::ItemId;
using helpers::HeroesHelper;
using testing::ElementsAre;
using CommandsTest = support::ProgressFixture;

/// Takes a coin and then fails.
struct FaultyCommand final : BaseCommand {
    explicit FaultyCommand(PreconditionResult second) : Second(second) {}

    Preconditions GetPreconditionFuncs() const override {
        // The second answer is chosen by the test and the third counts how often it is asked,
        // which shows whether checking stops at the first refusal. The lambdas hold `this`, so
        // they must not outlive the command.
        return {[] { return PreconditionResult::Ok; }, [this] { return Second; },
                [this] {
                    ++ThirdAsked;
                    return PreconditionResult::Ok;
                }};
    }
    void ExecuteInternal() const override {
        // The coin goes before the throw, so the test can tell whether a failed command is rolled
        // back.
        PlayerProgress().ItemsState.SetDelta(coin, -1, helpers::ItemChangeReason::Cheat);
        throw std::runtime_error("oops");
    }

    PreconditionResult Second;
    // Mutable because the counting lambda is made in a const method and so sees a const `this`.
    mutable int ThirdAsked = 0;
};
// The registered name is the one that the expected error texts below contain.
ENGINE_REGISTER(FaultyCommand, "Tests.FaultyCommand")

struct Fight final : Object, analytics::IFightSource {
    bool IsFighting() const override { return true; }
    analytics::FightFacts DescribeFight() const override { return {}; }
    int SkillLevel(int) const override { return 0; }
};

TEST_F(CommandsTest, OnlyOneThatSucceedsIsAnnounced) {
    HearAs<events::PlayerProgressChangedEvent>("changed");
    const FaultyCommand refused(PreconditionResult::LevelIsLocked);
    // TryExecute refuses silently and returns false, while Execute logs one error that lists the
    // answers up to the first refusal. The third precondition is not asked by either.
    EXPECT_FALSE(refused.TryExecute());
    EXPECT_TRUE(Errors().empty());
    refused.Execute();
    EXPECT_EQ(TakeErrors("failed preconditions: Tests.FaultyCommand\n     - Ok\n     - LevelIsLocked\n"), 1);
    EXPECT_EQ(refused.ThirdAsked, 0);
    EXPECT_EQ(Count(coin), 2600);

    // Execute catches the exception and logs it. Nothing is rolled back, so 2600 coins become
    // 2599, and no change is announced.
    FaultyCommand(PreconditionResult::Ok).Execute();
    EXPECT_EQ(TakeErrors("Command exception: CommandName: Tests.FaultyCommand ERROR: oops"), 1);
    EXPECT_EQ(Count(coin), 2599);
    EXPECT_TRUE(TakeHeard().empty());

    EXPECT_TRUE(SetVibroCommand(false).TryExecute());
    EXPECT_THAT(TakeHeard(), ElementsAre("changed"));
}

TEST_F(CommandsTest, LevelsCostEnergyAndUnlockOneAnother) {
    EXPECT_EQ(Attempt(StartLevelCommand(1)), "LevelIsLocked");
    EXPECT_EQ(Attempt(WinLevelCommand(1, 5, 5)), "LevelIsLocked");
    EXPECT_EQ(Attempt(StartLevelCommand(0)), "Ok");
    EXPECT_EQ(Attempt(StartLevelCommand(0)), "Ok");
    // Level 0 is not won yet, but the answer is no longer LevelIsLocked: the two starts used up
    // the energy, and its price is checked before the lock. Attempt names only the first refusal.
    EXPECT_EQ(Attempt(StartLevelCommand(1)), "NotEnoughItems");
    pp::ILevelState& first = *Progress().LevelsState.GetLevelState(0);
    EXPECT_EQ(first.AttemptsCount(), 2);

    HearItems();
    HearAs<events::WinLevelEvent>("win");
    // The arguments after the level are seconds, coins and idle resources. A defeat skips an
    // amount of zero, so each of these two makes one item event, whereas the win below announces
    // its 0 idle resources too. The win event comes before its items.
    DefeatLevelCommand(0, 90, 0, 3).Execute();
    DefeatLevelCommand(0, 40, 8, 0).Execute();
    WinLevelCommand(0, 50, 0).Execute();
    EXPECT_THAT(TakeHeard(), ElementsAre("IdleResource 3 LoseLevel", "coin 8 LoseLevel", "win", "coin 50 WinLevel",
                                         "IdleResource 0 WinLevel"));
    // The longer time is the better one: 90 from the first defeat stays when the second lasts only
    // 40.
    EXPECT_EQ(first.GetBestSeconds(), 90);
    EXPECT_EQ(helpers::LevelHelper::GetCurrentLevelId(), 1);

    // The win made level 1 current, so level 0 may no longer show its animation, and level 1 may
    // do so once.
    EXPECT_EQ(Attempt(ShowLevelUnlockAnimationCommand(0)), "LevelIsNotCurrent");
    EXPECT_EQ(Attempt(ShowLevelUnlockAnimationCommand(1)), "Ok");
    EXPECT_EQ(Attempt(ShowLevelUnlockAnimationCommand(1)), "LevelUnlockAnimationAlreadyShown");

    // Winning a level again with nothing to grant must leave the saved text as it was, down to the
    // last character.
    const std::string before = Saved();
    WinLevelCommand(0, 0, 0).Execute();
    EXPECT_EQ(Saved(), before);
    // Level 1 stays the current one after its own win.
    WinLevelCommand(1, 0, 0).Execute();
    EXPECT_EQ(Progress().LevelsState.GetCurrentLevel(), 1);
    EXPECT_EQ(TakeEvents().back(), "location_opened location_id=2");
}

TEST_F(CommandsTest, ALevelTaskPaysOnce) {
    // A task has to be completed before its reward can be claimed, and each step works once. The
    // single claim adds 7 crystals to 100 and one life to five.
    EXPECT_EQ(Attempt(ClaimLevelTaskRewardCommand(0, 0)), "LevelTaskIsUnavailable");
    EXPECT_EQ(Attempt(CompleteLevelTaskCommand(0, 0)), "Ok");
    EXPECT_EQ(Attempt(ClaimLevelTaskRewardCommand(0, 0)), "Ok");
    EXPECT_EQ(Attempt(CompleteLevelTaskCommand(0, 0)), "LevelTaskAlreadyComplete");
    EXPECT_EQ(Attempt(ClaimLevelTaskRewardCommand(0, 0)), "LEvelTaskRewardAlreadyClaimed");
    EXPECT_EQ(Count(crystal), 107);
    EXPECT_EQ(Lives(), 6);

    // Completing does not check that the level has such a task, so the status is stored. Only the
    // claim finds no task 9, logs one error and leaves the status unclaimed.
    CompleteLevelTaskCommand(0, 9).Execute();
    ClaimLevelTaskRewardCommand(0, 9).Execute();
    EXPECT_EQ(TakeErrors("Level: 0 doesn't have task 9"), 1);
    EXPECT_EQ(helpers::LevelHelper::GetLevelTaskStatus(0, 9), pp::LevelTaskStatus::CompleteNotClaimed);
}

TEST_F(CommandsTest, RevivesAndRerollsArePaidFor) {
    const auto fight = Make<Fight>();
    analytics::AnalyticsHelper::SetFightSource(fight);
    HearItems();
    // The caller passes the price. Of 100 crystals 70 go, so 31 is one too many and 30 fits
    // exactly, which leaves nothing for a price of 1.
    EXPECT_EQ(Attempt(BuyRecoverCommand({crystal, 70})), "Ok");
    EXPECT_EQ(Attempt(BuyRecoverCommand({crystal, 31})), "NotEnoughItems");
    EXPECT_EQ(Attempt(ChangeSkillsCommand({crystal, 30})), "Ok");
    EXPECT_EQ(Attempt(ChangeSkillsCommand({crystal, 1})), "NotEnoughItems");
    EXPECT_THAT(TakeHeard(), ElementsAre("crystal -70 BuyRecover", "crystal -30 BuyChangeSkills"));
}

TEST_F(CommandsTest, AHeroClimbsLevelsAndGradesToTheTop) {
    constexpr HeroId hero = HeroId::Rifleman;
    HearItems();
    HearAs<events::ItemsCountWillChangeEvent>("paying");
    Hear<events::HeroLevelUpEvent>(
        [](const auto& event) { return fmt::format("level {} +{}", event.NewLevel, event.StatsDelta.Attack()); });
    Hear<events::HeroGradeUpEvent>(
        [](const auto& event) { return fmt::format("grade {} +{}", event.NewGrade, event.StatsDelta.Attack()); });

    // A grade has to be filled with levels before the next one can be bought. Here one level fills
    // it, so the second level-up is refused until the grade goes up.
    EXPECT_EQ(Attempt(HeroGradeUpCommand(hero, {})), "HeroCurrentGradeNotComplete");
    EXPECT_TRUE(HeroesHelper::IsHeroUpgradeAvailable(hero));
    // The price is 100 coins and one card, and one card is all that a new player has. The level
    // event is published before the payment.
    EXPECT_EQ(Attempt(HeroLevelUpCommand(hero, HeroesHelper::GetNextLevel(hero)->UpgradePrice, 1)), "Ok");
    EXPECT_THAT(TakeHeard(),
                ElementsAre("level 1 +1", "paying", "coin -100 HeroLevelUp", "HeroCardRifleman -1 HeroLevelUp"));

    EXPECT_EQ(Attempt(HeroLevelUpCommand(hero, {}, 1)), "HeroCurrentGradeIsComplete");
    const HeroGradeUpCommand gradeUp(hero, HeroesHelper::GetNextGrade(hero)->UpgradePrice());
    EXPECT_EQ(Attempt(gradeUp), "NotEnoughItems");
    EXPECT_FALSE(HeroesHelper::IsHeroUpgradeAvailable(hero));
    // The level-up took the only card, so the grade-up was refused for want of cards. The events
    // of this gift are taken and dropped to keep them out of the next expectation.
    Give(HeroCardRifleman, 9);
    TakeHeard();
    EXPECT_TRUE(HeroesHelper::IsHeroUpgradeAvailable(hero));
    EXPECT_EQ(Attempt(gradeUp), "Ok");
    // An empty price still publishes the event that precedes a payment, but no item event follows,
    // hence the lone "paying" at the end.
    EXPECT_EQ(Attempt(HeroLevelUpCommand(hero, {}, 1)), "Ok");
    EXPECT_THAT(TakeHeard(), ElementsAre("grade 1 +3", "paying", "coin -200 HeroGradeUp",
                                         "HeroCardRifleman -1 HeroGradeUp", "level 2 +1", "paying"));

    // Grade 1 with one level in it is the top. The result differs from the one for an unfinished
    // grade, and the upgrade is no longer offered even though cards are left.
    EXPECT_EQ(Attempt(gradeUp), "HeroIsUpgradeMax");
    EXPECT_FALSE(HeroesHelper::IsHeroUpgradeAvailable(hero));
    // Upgrades raise only the second set of stats: the base health stays at 100 while the current
    // one has grown to 150.
    const auto [base, current] = HeroesHelper::GetSelectedHeroStats();
    EXPECT_EQ(base.HealthMax(), 100);
    EXPECT_EQ(current.HealthMax(), 150);
}

TEST_F(CommandsTest, AHeroIsUnlockedBeforeItIsSelected) {
    EXPECT_EQ(Attempt(SelectHeroCommand(HeroId::Sniper)), "HeroNotUnlocked");
    EXPECT_EQ(Attempt(PurchaseUnlockHeroCommand(HeroId::Sniper)), "NotEnoughItems");
    EXPECT_EQ(Attempt(PurchaseUnlockHeroCommand(HeroId::Melee)), "HeroNotUnlockableForPrice");
    Give(HeroCardSniper, 20);
    // The price is 10 of the 20 cards. The other 10 would pay again, so the second refusal can
    // only come from the hero being unlocked.
    EXPECT_EQ(Attempt(PurchaseUnlockHeroCommand(HeroId::Sniper)), "Ok");
    EXPECT_EQ(Attempt(PurchaseUnlockHeroCommand(HeroId::Sniper)), "HeroIsUnlocked");
    EXPECT_EQ(Count(HeroCardSniper), 10);
    EXPECT_EQ(Attempt(SelectHeroCommand(HeroId::Sniper)), "Ok");
    EXPECT_EQ(Attempt(SelectHeroCommand(HeroId::Sniper)), "HeroIsSelected");
}

TEST_F(CommandsTest, TheBankSellsCoinsAndEnergy) {
    HearItems();
    HearAs<events::BankItemPurchaseCompleteEvent>("bought");
    EXPECT_EQ(Attempt(BuyBankItemCommand("nothing")), "BankItemNotExist");
    // The pack gives 500 coins for 60 crystals. The 40 left buy neither a second pack nor energy;
    // 20 more make the 60 that energy costs, and it adds three lives to five.
    EXPECT_EQ(Attempt(BuyBankItemCommand("pack")), "Ok");
    EXPECT_THAT(TakeHeard(), ElementsAre("bought", "crystal -60 BankItemBuy", "coin 500 BankItemBuy"));
    EXPECT_EQ(Attempt(BuyBankItemCommand("pack")), "NotEnoughItems");
    EXPECT_EQ(Attempt(BuyEnergyCommand()), "NotEnoughItems");
    Give(crystal, 20);
    EXPECT_EQ(Attempt(BuyEnergyCommand()), "Ok");
    EXPECT_EQ(Lives(), 8);
    EXPECT_EQ(Count(crystal), 0);
}

TEST_F(CommandsTest, DailyOffersRenewAtMidnight) {
    // Midnight is twelve hours after the session starts, so the first round runs one minute before
    // it and the second just after it.
    Pass(12h - 1min);
    for (int day = 1; day <= 2; ++day, Pass(1min)) {
        // Each day allows one free offer and two videos of each kind. Together they bring 30
        // crystals and two lives, so day 2 ends with 160 crystals and nine lives.
        EXPECT_EQ(Attempt(ClaimFreeBankOffer()), "Ok");
        for (int video = 0; video < 2; ++video) {
            EXPECT_EQ(Attempt(ApplyAdsBankOfferCommand()), "Ok");
            EXPECT_EQ(Attempt(ClaimForAdsEnergyCommand()), "Ok");
        }
        EXPECT_EQ(Attempt(ClaimFreeBankOffer()), "FreeBankOfferIsNotAvailable");
        EXPECT_EQ(Attempt(ApplyAdsBankOfferCommand()), "AdsBankOfferNotAvailable");
        EXPECT_EQ(Attempt(ClaimForAdsEnergyCommand()), "AdsForEnergyNotAvailable");
        EXPECT_EQ(Count(crystal), 100 + 30 * day);
        EXPECT_EQ(Lives(), 5 + 2 * day);
    }
}

TEST_F(CommandsTest, TheDailyBonusCyclesAndForgivesMissedDays) {
    // This document has no items, so the coins start at 0. Three claimed days complete one cycle,
    // and the next claim gives the first reward again.
    Relaunch(R"({"DailyBonusState": {"_claimedDaysCount": 3}})");
    EXPECT_EQ(Attempt(DailyBonusCommand()), "TutorNotComplete");
    EXPECT_EQ(Attempt(CompleteTutorCommand("2")), "Ok");
    EXPECT_EQ(Attempt(CompleteTutorCommand("2")), "TutorAlreadyComplete");
    // The rewards are 1, 20 and 300 coins and then 1 again. After the second claim four days go by
    // instead of one, yet the 300 still follows: a missed day does not start the cycle over.
    for (const int total : {1, 21, 321, 322}) {
        EXPECT_EQ(Attempt(DailyBonusCommand()), "Ok");
        EXPECT_EQ(Attempt(DailyBonusCommand()), "DailyBonusAlreadyClaimed");
        EXPECT_EQ(Count(coin), total);
        Pass(total == 21 ? 96h : 24h);
    }
}

TEST_F(CommandsTest, SettingsAndReminderIdsReachTheirOwnFields) {
    const pp::SettingsState& settings = Progress().SettingsState;
    // One digit for each switch, in a fixed order. Turning them off one at a time shows a command
    // that writes to another's field.
    const auto switches = [&] {
        return fmt::format("{:d}{:d}{:d}{:d}", settings.Music, settings.Sound, settings.Vibro, settings.Joystick);
    };
    SetMusicCommand(false).Execute();
    EXPECT_EQ(switches(), "0111");
    SetSoundCommand(false).Execute();
    EXPECT_EQ(switches(), "0011");
    SetVibroCommand(false).Execute();
    EXPECT_EQ(switches(), "0001");
    SetJoystickCommand(false).Execute();
    EXPECT_EQ(switches(), "0000");
    EXPECT_EQ(SetSoundCommand(true).ToString(), "CommandName: CommandProcessor.Commands.SetSoundCommand , Value: True");

    HearAs<events::LanguageChangedEvent>("language");
    EXPECT_EQ(Attempt(SetLanguageCommand(localization::Language::RU)), "Ok");
    // Setting the same language again is refused, so the event is heard once for two attempts.
    EXPECT_EQ(Attempt(SetLanguageCommand(localization::Language::RU)), "LanguageIsSame");
    EXPECT_THAT(TakeHeard(), ElementsAre("language"));

    // Four different ids, so that a swap of two fields would show. The pattern also fixes the
    // order of the keys.
    SetEnergyNotificationIdCommand(9).Execute();
    SetIdleChestDay1NotificationIdCommand(1).Execute();
    SetIdleChestDay3NotificationIdCommand(3).Execute();
    SetIdleChestDay7NotificationIdCommand(7).Execute();
    EXPECT_THAT(Saved(), testing::ContainsRegex(R"(NotificationId":9,"\w+Day1":1,"\w+Day3":3,"\w+Day7":7)"));
}

}  // namespace
