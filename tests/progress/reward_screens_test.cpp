/*
 * Plays the reward screens of the lobby as a player would, by tapping named nodes and letting time
 * pass. The daily bonus and the chests come up through the lobby's action queue, while the quest
 * screen is opened through the UI manager. What was paid is then read from the player's progress
 * or from the labels and slots on screen.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/label.h"
#include "frame/configs/configs.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "progress/commands/settings_commands.h"
#include "progress/daily_bonus/daily_bonus_action.h"
#include "progress/daily_bonus/daily_bonus_ui.h"
#include "progress/gacha/gacha_claim_reward_ui.h"
#include "progress/gacha/gachas_config.h"
#include "progress/player_progress.h"
#include "progress/quests/quest_events.h"
#include "progress/quests/quest_slot.h"
#include "progress/quests/quest_ui.h"
#include "progress/rewards.h"
#include "support/game_test.h"
#include "ui/widgets/reward_slot.h"

namespace lobby {
namespace {

struct RewardScreens : support::GameTest {
    static managers::LobbyActionQueueManager& Queue() {
        return GameSession::GetManager<managers::LobbyActionQueueManager>();
    }
    static int ClaimedDays() { return GameSession::PlayerProgress().DailyBonusState().GetCurrentDaysCount(); }

    /// Whether the bonus was offered.
    bool VisitForBonus() {
        Queue().AddAction(Make<DailyBonusAction>());
        // The queue needs time to show the popup; if it is not there after 1.5 s, the bonus counts
        // as not offered.
        Advance(1.5);
        if (!Find("DailyBonusUI")) return false;
        Tap("DailyBonusUI/Claim");
        Advance(0.2);
        // Claim is tapped twice, yet two visits must end with ClaimedDays at 2, so the second tap
        // may not claim another day.
        Tap("DailyBonusUI/Claim");
        Expect("the popup to close", [] { return !Find("DailyBonusUI"); });
        return true;
    }
};

TEST_F(RewardScreens, TheDailyBonusComesOnceADay) {
    Boot();
    SkipTutorials();
    EXPECT_TRUE(VisitForBonus());
    EXPECT_FALSE(VisitForBonus());
    Clock::ShiftUtc(std::chrono::days(1));
    EXPECT_TRUE(VisitForBonus());
    EXPECT_EQ(ClaimedDays(), 2);
}

TEST_F(RewardScreens, AQuestIsListedOnceClaimedOnceAndItsRewardShown) {
    // Provided before the boot, so that the game starts with this single quest, which pays 7
    // coins.
    engine::Assets::Provide("Configs/QuestsConfig",
                            R"({"$type": "QuestsConfig", "_daily": [{"_id": "daily_play", "_icon": "Art/Ui/Skull",
        "_task": {"$type": "QuestTaskPlayCoreLevel", "_count": 1}, "_rewards": [{"$type": "RewardItem", "_itemId": "coin", "_count": 7}]}]})");
    BootUntutored();
    const auto coins = [] { return GameSession::PlayerProgress().ItemsState().GetItemCount(configs::ItemId::coin); };
    const int before = coins();
    // Stands in for a finished level, which is all the quest's count of 1 asks for.
    events::GlobalEventManager::Publish(events::ApplyCoreStatisticsEvent{configs::HeroId::Rifleman, {}});
    const auto screen = Await(GameSession::UiManager().GetOrCreateUiAsync<QuestUI>());
    Step();
    EXPECT_EQ(screen->Node().GetAllInChildren<QuestSlot>().size(), 1u);

    Tap("QuestUI/Row/Claim");
    Advance(1);
    EXPECT_EQ(coins(), before + 7);
    EXPECT_TRUE(Find("QuestUI/Row/Check"));
    // With the button replaced by the check mark, the reward cannot be claimed again.
    EXPECT_FALSE(Find("QuestUI/Row/Claim"));
    EXPECT_EQ(Require("PurchaseCompleteUI/Slot/Label").Get<engine::Label>()->Text(), "7");
}

TEST_F(RewardScreens, ChestsOpenOneAfterAnother) {
    BootUntutored();
    const configs::GachaConfig& chest = GameSession::Configs().GachasConfig().GetAll().front();
    const auto coins = std::make_shared<command_processor::RewardItem>(configs::ItemId::coin, 400);
    // Both chests are queued before either opens. They hold 2 and 1 copies of the same reward, so
    // the number of slots tells which one is showing.
    for (const std::size_t count : {2, 1})
        Queue().AddAction(Make<ShowGachaRewardActionQueue>(configs::Rewards(count, coins), chest));
    for (const std::size_t count : {2, 1}) {
        Advance(3);
        EXPECT_EQ(Require("GachaClaimRewardUI").GetAllInChildren<ui::RewardSlot>().size(), count);
        Tap("GachaClaimRewardUI/Take");
    }
    Advance(1);
    // After the second Take the queue holds no further chest, so no popup may follow.
    EXPECT_FALSE(Find("GachaClaimRewardUI"));
}

}  // namespace
}  // namespace lobby
