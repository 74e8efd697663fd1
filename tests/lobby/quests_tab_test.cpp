/*
 * Checks that daily quest progress counts up, puts a badge on the tab, and starts again from zero
 * when the lobby is next entered on a later day.
 */
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "lobby/meta_fixture.h"
#include "progress/quests/quest_events.h"

namespace lobby {
namespace {

using QuestsTab = MetaTest;

TEST_F(QuestsTab, ANewDayResetsTheRowsOnceTheLobbyIsEnteredAgain) {
    engine::Assets::Provide("Configs/QuestsConfig", R"({"$type": "QuestsConfig", "_daily": [
        {"_id": "daily_play", "_icon": "Art/Ui/Skull", "_task": {"$type": "QuestTaskPlayCoreLevel", "_count": 1}}]})");
    BootUntutored();
    // Two plays against a target of one: progress is not capped.
    for (int i = 0; i < 2; ++i)
        events::GlobalEventManager::Publish(events::ApplyCoreStatisticsEvent{configs::HeroId::Rifleman, {}});
    OpenTab("Quests");
    EXPECT_EQ(TextAt("QuestUI/Row/Progress"), "2/1");
    EXPECT_TRUE(Find("TabBar/Quests/Badge"));

    StartLevel();
    // The day changes during the level, so the reset has to come with the return to the lobby.
    Clock::ShiftUtc(std::chrono::days(1));
    LeaveLevel();
    EXPECT_FALSE(Find("TabBar/Quests/Badge"));
    SettleLobby();
    OpenTab("Quests");
    EXPECT_EQ(TextAt("QuestUI/Row/Progress"), "0/1");
    EXPECT_FALSE(Find("QuestUI/Row/Claim"));
}

}  // namespace
}  // namespace lobby
