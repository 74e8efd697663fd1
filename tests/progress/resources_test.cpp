/*
 * Drives the player's stored resources directly, without screens: item counts, lives, level tasks,
 * heroes and the rewards that change them. Each test changes the state through the fixture, moves
 * the clock with Pass where time matters, and compares the outcome with the events heard and the
 * errors logged. Listening starts with HearItems or Hear, so changes made before that call are not
 * in the heard list. TakeErrors is given the text of an expected complaint and returns how often
 * it was logged.
 */
#include "progress/requirement_checks.h"
#include "progress/reward_description.h"
#include "progress/reward_helper.h"
#include "progress/rewards.h"
#include "progress_fixture.h"

namespace {

using namespace command_processor;
using namespace std::chrono_literals;
using enum configs::ItemId;
using testing::ElementsAre;
using ResourcesTest = support::ProgressFixture;
constexpr auto Cheat = helpers::ItemChangeReason::Cheat;

// Turns each reward into its name and short count text, in list order, so that two coin rewards
// merged into one read as "item.coin 25".
std::vector<std::string> Described(const configs::Rewards& rewards) {
    std::vector<std::string> texts;
    for (const auto& reward : rewards) {
        const RewardDescription description = reward->GetDescription(RewardDescriptionType::Short);
        texts.push_back(description.Name() + " " + description.CountText().GetLocalizedText());
    }
    return texts;
}

TEST_F(ResourcesTest, CountsStayBetweenZeroAndTheLargestInteger) {
    HearItems();
    // The event carries the amount handed to Give, -150, while the count itself stops at 0.
    Give(crystal, -150);
    EXPECT_EQ(Count(crystal), 0);
    EXPECT_THAT(TakeHeard(), ElementsAre("crystal -150 Cheat"));
    Give(coin, INT_MAX);
    EXPECT_EQ(Count(coin), INT_MAX);
}

TEST_F(ResourcesTest, AnInfiniteItemIsFreeToSpendUntilItsTimeIsUp) {
    const RewardInfiniteItem hour(ReviveToken, 3600);
    hour.Apply(Progress(), Cheat);
    // Durations add up: two times 3600 s make the two hours that Pass(2h) uses up below.
    hour.Apply(Progress(), Cheat);
    HearItems();
    // While the item is infinite, spending 3 changes nothing and is not heard, but a gift of 5 is
    // kept and appears once the time is up.
    Give(ReviveToken, -3);
    Give(ReviveToken, 5);
    EXPECT_THAT(TakeHeard(), ElementsAre("ReviveToken 5 Cheat"));
    EXPECT_EQ(RequirementChecks::CheckEnoughItemsAndInfinity({{ReviveToken, 1000}}), PreconditionResult::Ok);
    // An infinite item has no count, so asking for one gives -1 and logs an error.
    EXPECT_EQ(Count(ReviveToken), -1);
    EXPECT_EQ(TakeErrors("Infinite item requested for count! ReviveToken"), 1);

    Pass(2h);
    EXPECT_EQ(Count(ReviveToken), 5);
    Pass(24h);
    // The old period ended a day ago, so the new hour runs from now and is not added to the stale
    // end.
    hour.Apply(Progress(), Cheat);
    EXPECT_EQ(Progress().ItemsState.GetSecondsLeftToInfiniteEnds(ReviveToken), 3600);
}

TEST_F(ResourcesTest, LivesRefillWithTimeAndExtraOnesGoFirst) {
    pp::EnergyState& energy = Progress().EnergyState;
    Hear<events::EnergyCountChangedEvent>([](const auto& event) { return std::to_string(event.Delta); });
    // Five lives are full, and one returns every 300 s: 299 s after dropping to 3, one second is
    // left.
    energy.RemoveEnergy(2, Cheat);
    Pass(299s);
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(energy.GetSecondsLeftToNextLife(), 1);
    // A life given does not restart the running timer, so the last missing one still comes in 1 s.
    energy.AddLives(1, Cheat);
    EXPECT_EQ(energy.GetSecondsToRefillAllLives(), 1);
    energy.AddLives(4, Cheat);
    EXPECT_EQ(Lives(), 8);
    EXPECT_EQ(energy.GetSecondsLeftToNextLife(), -1);
    energy.RemoveEnergy(1, Cheat);
    // Of the 7 lives, the 2 above the full five go first and then 3 ordinary ones; the event tells
    // -3.
    energy.RemoveEnergy(5, Cheat);
    EXPECT_EQ(Lives(), 2);

    // Lives follow from the time at which the refill ends. A clock set back a day puts that end
    // too far ahead, which reads as 0, and setting it forward again restores the 2.
    Pass(-24h);
    EXPECT_EQ(Lives(), 0);
    Pass(24h);
    EXPECT_EQ(Lives(), 2);

    // Infinite lives show as 999, and until they end neither taking nor giving changes the 2
    // beneath or is heard.
    energy.AddInfiniteLives(60, Cheat);
    energy.RemoveEnergy(2, Cheat);
    energy.AddLives(1, Cheat);
    EXPECT_EQ(Lives(), 999);
    Pass(60s);
    EXPECT_EQ(Lives(), 2);
    EXPECT_THAT(TakeHeard(), ElementsAre("-2", "1", "4", "-1", "-3"));
}

TEST_F(ResourcesTest, ALevelTaskOnlyMovesForwardAStepAtATime) {
    pp::LevelState& level = *Progress().LevelsState.GetLevelState(0);
    level.ClaimLevelTaskReward(3);
    // A refused step logs the status it met and leaves it as it was. Each task index has its own
    // status, so task 2 stays untouched.
    EXPECT_EQ(TakeErrors("Try ClaimLevelTaskReward with status: NotComplete"), 1);
    level.CompleteLevelTask(3);
    level.ClaimLevelTaskReward(3);
    level.CompleteLevelTask(3);
    EXPECT_EQ(TakeErrors("Try CompleteLevelTask with status: Claimed"), 1);
    level.ClaimLevelTaskReward(3);
    EXPECT_EQ(TakeErrors("Try ClaimLevelTaskReward with status: Claimed"), 1);
    EXPECT_EQ(level.GetLevelTaskStatus(3), pp::LevelTaskStatus::Claimed);
    EXPECT_EQ(level.GetLevelTaskStatus(2), pp::LevelTaskStatus::NotComplete);
}

TEST_F(ResourcesTest, AHeroHasOneRecordAndKeepsItsLevelsOverGrades) {
    using configs::HeroId;
    pp::HeroesState& heroes = Progress().HeroesState;
    Hear<events::HeroUnlockedEvent>([](const auto& event) { return engine::EnumName(event.HeroId); });
    heroes.UnlockHero(HeroId::Sniper);
    // A second unlock is announced again but adds no second record.
    heroes.UnlockHero(HeroId::Sniper);
    EXPECT_THAT(TakeHeard(), ElementsAre("Sniper", "Sniper"));
    EXPECT_EQ(std::ranges::count(heroes.Heroes(), HeroId::Sniper, &pp::HeroState::Id), 1);

    heroes.SetCurrentHero(HeroId::Melee);
    pp::HeroState& melee = *heroes.GetHeroState(HeroId::Melee);
    EXPECT_FALSE(melee.GetIsUnlocked());
    EXPECT_EQ(heroes.CurrentHeroId(), HeroId::Melee);
    melee.LevelUp(1);
    melee.LevelUp(3);
    // Levels 1 + 3 make 4 overall; the new grade sets the level within the grade to 0 and keeps
    // the 4.
    melee.GradeUp();
    EXPECT_EQ(std::tuple(melee.GetCurrentGrade(), melee.GetCurrentLevelInGrade(), melee.GetCurrentLevelGlobal()),
              std::tuple(1, 0, 4));
}

TEST_F(ResourcesTest, RewardsMergeByKindAndItem) {
    const auto hero = std::make_shared<RewardHeroUnlock>(configs::HeroId::Sniper);
    const configs::Rewards rewards{std::make_shared<RewardItem>(coin, 10),
                                   std::make_shared<RewardEnergy>(2),
                                   std::make_shared<RewardInfiniteItem>(ReviveToken, 30),
                                   std::make_shared<RewardItem>(crystal, 5),
                                   hero,
                                   std::make_shared<RewardItem>(coin, 15),
                                   std::make_shared<RewardInfiniteItem>(ReviveToken, 60),
                                   std::make_shared<RewardEnergy>(3)};
    // Infinite time adds up as well, 30 + 60 s to 01:30. The hero unlock is not in the merged
    // list, so the original one is applied below.
    EXPECT_THAT(Described(RewardHelper::AggregateRewards(rewards)),
                ElementsAre("item.coin 25", "item.crystal 5", "energy 5", "item.ReviveToken 01:30"));
    for (const auto& reward : rewards)
        EXPECT_TRUE(Await(reward->GetDescription(RewardDescriptionType::Common).GetIconSprite()));

    RewardHelper::ApplyRewards(Progress(), rewards, Cheat);
    // Full lives do not cap a reward: 5 + 2 + 3 = 10.
    EXPECT_EQ(Lives(), 10);
    EXPECT_TRUE(Progress().HeroesState.IsHeroUnlocked(configs::HeroId::Sniper));
}

TEST_F(ResourcesTest, AbstractCardsAlwaysSplitTheSameWay) {
    EXPECT_TRUE(RewardHelper::ConvertAbstractHeroCardsToRewards(0).empty());
    const auto cards = RewardHelper::ConvertAbstractHeroCardsToRewards(40);
    EXPECT_EQ(cards.size(), 2u);
    EXPECT_EQ(Described(cards), Described(RewardHelper::ConvertAbstractHeroCardsToRewards(40)));
    RewardExtensions::Apply(cards, Progress(), Cheat);
    // The split into two rewards must lose no card to rounding.
    EXPECT_EQ(Count(HeroCardSniper) + Count(HeroCardMelee), 40);
}

}  // namespace
