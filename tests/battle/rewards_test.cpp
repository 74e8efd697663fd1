/*
 * Checks what a level pays: the scaling of coins and idle resources, the growth of the gem bar,
 * and the tasks whose rewards are saved at the end. Multipliers and step sizes are patched into
 * the configs before StartLevel, so the expected numbers do not depend on the shipped balance.
 * Pickups go through the managers as in play, and the saved progress is read separately, because
 * task results are written when the level ends.
 */
#include "progress/rewards.h"
#include "battle/managers/coin_manager.h"
#include "battle/managers/gem_manager.h"
#include "battle/managers/idle_resources_manager.h"
#include "battle/managers/level_task_manager.h"
#include "battle/utils/float_multiplied_by_stat.h"
#include "engine/assets/assets.h"
#include "progress/commands/level_commands.h"
#include "progress/player_progress.h"
#include "scenarios/level_director.h"
#include "skills/framework/player_stats_manager.h"
#include "support/battle_test.h"

namespace core {
namespace {

using configs::ItemId;
using engine::Assets;
using LevelRewardsTest = support::BattleTest;

TEST_F(LevelRewardsTest, PickupsAreScaledByLevelAndStatsAndRoundedUp) {
    Assets::Patch("Configs/MainConfig", R"({"_coreCoinsMultPerLevel": 1, "_coreIdleResourcesMultPerLevel": 1.5})");
    StartLevel();
    PlayerStatFloat& coinStat = Level().PlayerStatsManager().CollectedCoins();
    FloatMultipliedByStat follower;
    follower.SetValue(4.f);
    // Added before the follower is initialised, so it has to pick up the present multiplier and
    // not just later changes: 4 * 1.25 = 5.
    coinStat.AddMultiplier(SkillId::CollectedCoins, 0.25f);
    follower.Initialize(PlayerStatType::CollectedCoins);
    EXPECT_EQ(follower.Value(), 5.f);
    // A second value from the same skill replaces the first. 4 * 1.5 = 6, whereas adding both
    // would give 7.
    coinStat.AddMultiplier(SkillId::CollectedCoins, 0.5f);
    EXPECT_EQ(follower.Value(), 6.f);

    std::vector<int> told;
    Level().CoinManager().AddListener(engine::Unowned([&](int count) { told.push_back(count); }));
    Level().CoinManager().Increment(1);
    Level().CoinManager().Increment(1);
    // At 1.5 per coin the exact sum is 1.5 and then 3, reported as 2 and 3. Rounding each pickup
    // up on its own would have given 4.
    EXPECT_EQ(told, (std::vector{2, 3}));

    Level().IdleResourcesManager().Increment(8);
    EXPECT_EQ(Level().IdleResourcesManager().Count(), 12);
    // The multiplier is raised to the level index plus one. The first level gave 8 * 1.5 = 12, and
    // index 2 gives 8 * 1.5³ = 27.
    IdleResourcesManager thirdLevel(2);
    thirdLevel.Increment(8);
    EXPECT_EQ(thirdLevel.Count(), 27);
}

TEST_F(LevelRewardsTest, BarsGrowAndEachGemCompletesOneAtMost) {
    Assets::Patch("Core/Constants", R"({"GemStep1": 5, "GemStepDelta": 10, "GemStepIncreaseDeltaEach3": 5})");
    StartLevel();
    GemManager& gems = Level().GemManager();
    // Step -1 has length 0. From 30 on the bar grows by 15 three times, and then by 20, as the
    // increase itself gains 5 every three steps.
    for (int step = -1; const int length : {0, 5, 10, 20, 30, 45, 60, 75, 95}) {
        EXPECT_EQ(gems.GetGemCountByStep(step++), length);
    }

    // 17 gems fill the first bar of 5 and leave 12. That is more than the next bar's 10, yet it
    // stays open until another pickup arrives: 12 + 1 - 10 = 3.
    gems.Increment(17);
    EXPECT_EQ(std::pair(gems.CurrentStep(), gems.GemCount()), std::pair(1, 12.f));
    gems.Increment(1);
    EXPECT_EQ(std::pair(gems.CurrentStep(), gems.GemCount()), std::pair(2, 3.f));
}

TEST_F(LevelRewardsTest, OpenTasksCountOnceAndAreRecordedEvenByALoss) {
    Assets::Patch("Configs/MainConfig", R"({"_coreCoinsMultPerLevel": 1, "_coreIdleResourcesMultPerLevel": 1})");
    Assets::Patch("Levels/0/Config", R"({"_tasks": {
        "0": {"_id": "Old", "_rewards": [{"$type": "RewardItem", "_itemId": "coin", "_count": 1000}]},
        "1": {"_id": "New", "_rewards": [{"$type": "RewardItem", "_itemId": "coin", "_count": 50}]}}})");
    Boot();
    // Progress has to be loaded for this command, hence Boot before it. The task is then already
    // complete when the level starts.
    command_processor::CompleteLevelTaskCommand(0, 0).Execute();
    StartLevel({.Scenario = R"({"$type": "LevelScenario", "_root": {"$type": "Delay", "_delay": 99},
        "_optionalGoals": [{"_id": "Old", "_uniqueId": "a"}, {"_id": "New", "_uniqueId": "b"}]})"});
    Level().CoinManager().Increment(120);
    Level().IdleResourcesManager().Increment(3);
    Level().LevelDirector().AddGoalPoints("a", 1);
    Level().LevelDirector().AddGoalPoints("b", 1);
    // Gives the level a frame to notice that the goals have been reached.
    Step();
    // The task was completed through its goal already, so this second attempt must be reported and
    // must not pay twice.
    Level().LevelTaskManager().CompleteTask("New");
    EXPECT_EQ(TakeErrors("completed not fist time"), 1);

    std::vector<std::pair<ItemId, int>> rewards;
    for (const auto& reward : Level().LevelTaskManager().GetRewardsCanBeWonInLevel()) {
        // The cast to a reference throws if another kind of reward turns up, which fails the test.
        const auto& item = dynamic_cast<const command_processor::RewardItem&>(*reward);
        rewards.emplace_back(item.ItemId(), item.Count());
    }
    // The 120 coins picked up and the 50 of the new task are merged into one entry. The 1000 of
    // the old task are left out.
    EXPECT_EQ(rewards, (decltype(rewards){{ItemId::coin, 170}, {ItemId::IdleResource, 3}}));

    // A reference to the live state, so the check after the loss sees the change made by it.
    const pp::LevelState& saved = *GameSession::PlayerProgress().LevelsState().GetLevelState(0);
    EXPECT_EQ(saved.GetLevelTaskStatus(1), pp::LevelTaskStatus::NotComplete);
    Level().GameFinishedPlayerLose();
    EXPECT_EQ(saved.GetLevelTaskStatus(1), pp::LevelTaskStatus::CompleteNotClaimed);
}

}  // namespace
}  // namespace core
