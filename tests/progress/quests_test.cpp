/*
 * Drives the quests with published events and real commands while a QuestManager listens, then
 * reads the counters from the progress document. The manager only acts on what it hears: passing
 * time renews nothing until EnterState announces a new game state.
 */
#include "characters/enemy_type.h"
#include "progress/commands/bank_commands.h"
#include "progress/commands/hero_commands.h"
#include "progress/commands/level_commands.h"
#include "progress/gacha/gacha_commands.h"
#include "progress/quests/quest_commands.h"
#include "progress/quests/quest_manager.h"
#include "progress_fixture.h"

namespace {

using namespace command_processor;
using namespace std::chrono_literals;
using configs::HeroId;
using enum configs::ItemId;
using core::EnemyType;
using events::GlobalEventManager;

class QuestsTest : public support::ProgressFixture {
protected:
    int Counter(const std::string& id) { return Progress().QuestsState.GetQuest(id)->Counter(); }
    static void EndLevel(int elites) {
        // The common enemies and the boss are there to show that a quest for elites leaves them
        // out.
        GlobalEventManager::Publish(events::ApplyCoreStatisticsEvent{
            HeroId::Rifleman, {{EnemyType::Common, 100}, {EnemyType::Elite, elites}, {EnemyType::Boss, 1}}});
    }
    static void EnterState() { GlobalEventManager::Publish(events::OnGameStateEnterFinishedEvent{}); }

    // As a member of the derived class it is made after the base constructor has started the
    // session.
    Owned<managers::QuestManager> _manager = Make<managers::QuestManager>();
};

TEST_F(QuestsTest, EachKindCountsItsOwnHappenings) {
    using enum ads::AdsShower::Status;
    // Only the completed video counts, so `video` ends at 1.
    for (const auto result : {Complete, Cancelled, Failed})
        GlobalEventManager::Publish(events::AdsShowCompleteEvent{result});
    EndLevel(3);
    EndLevel(4);
    // Only spending counts: the pack, the energy and the chest take 60 crystals each, which makes
    // 180, while the 80 given here add nothing.
    Give(crystal, 80);
    Give(coin, -5);
    BuyBankItemCommand("pack").Execute();
    BuyEnergyCommand().Execute();
    ClaimGachaForCrystalsCommand("box").Execute();
    StartLevelCommand(0).Execute();
    // Three wins raise `win` only to 1. Likewise two heroes climb below, but `veteran` and
    // `promoted` each end at 1.
    for (const int level : {0, 1, 0}) WinLevelCommand(level, 0, 0).Execute();
    for (const HeroId hero : {HeroId::Rifleman, HeroId::Sniper}) {
        HeroLevelUpCommand(hero, {}, 1).Execute();
        HeroGradeUpCommand(hero, {}).Execute();
        HeroLevelUpCommand(hero, {}, 1).Execute();
    }
    // Stopping the game's time shows that `minutes` runs on unscaled time: 121 seconds make two
    // whole minutes.
    Clock::SetTimeScale(0);
    Advance(121);

    std::string counters;
    for (const auto& quest : Progress().QuestsState.GetAllQuests())
        counters += fmt::format("{}={} ", quest->ConfigId(), quest->Counter());
    EXPECT_EQ(counters,
              "elites=7 play=2 chest=1 video=1 minutes=2 levels=4 grades=2 "
              "starts=0 bank=1 crystals=180 energy=2 win=1 veteran=1 promoted=1 ");
}

TEST_F(QuestsTest, AnAccomplishedQuestPaysOnce) {
    EXPECT_EQ(Attempt(ClaimQuestCommand("nothing")), "QuestNotExist");
    // The quest needs five elites: four are refused and the fifth completes it. Its reward of 40
    // turns 2600 coins into 2640, once.
    EndLevel(4);
    EXPECT_EQ(Attempt(ClaimQuestCommand("elites")), "QuestTaskNotAcomplished");
    EndLevel(1);
    EXPECT_EQ(Attempt(ClaimQuestCommand("elites")), "Ok");
    EXPECT_EQ(TakeEvents().back(), "quest_claimed quest_id=elites quest_type=daily");
    EXPECT_EQ(Attempt(ClaimQuestCommand("elites")), "QuestAlreadyClaimed");
    EXPECT_EQ(Count(coin), 2640);
}

TEST_F(QuestsTest, DailyOnesRenewNextDayAndWeeklyOnesOnTheEighth) {
    EndLevel(3);
    Give(crystal, -10);
    // Keeps hold of the old quest. Renewal puts a new object in its place, so this one still shows
    // 3 afterwards.
    const auto shown = Progress().QuestsState.GetQuest("elites");
    EnterState();
    EXPECT_EQ(Counter("elites"), 3);
    Pass(12h);
    EnterState();
    EXPECT_EQ(Counter("elites"), 0);
    EXPECT_EQ(shown->Counter(), 3);

    // This is the seventh day after the start, and the weekly counter still stands. It is cleared
    // one day later.
    Pass(6 * 24h);
    EnterState();
    EXPECT_EQ(Counter("crystals"), 10);
    Pass(24h);
    EnterState();
    EXPECT_EQ(Counter("crystals"), 0);
    // Renewed quests replace the old ones, so the number stays at 14.
    EXPECT_EQ(Progress().QuestsState.GetAllQuests().size(), 14u);
}

TEST_F(QuestsTest, AStartIsCountedAndARetiredQuestDropped) {
    std::string saved = Saved();
    // Gives a stored quest an id that the configs do not have; 4 is the length of "bank".
    saved.replace(saved.find("bank"), 4, "retired");
    // The old manager goes before its session is replaced.
    _manager.Reset();
    Pass(24h);
    Relaunch(saved);
    // Without a manager the stored quest is still found but its id is unknown. The new manager
    // removes it, so the same claim then finds no quest.
    EXPECT_EQ(Attempt(ClaimQuestCommand("retired")), "QuestIdInvalid");
    _manager = Make<managers::QuestManager>();
    EXPECT_EQ(Counter("starts"), 1);
    EXPECT_EQ(Attempt(ClaimQuestCommand("retired")), "QuestNotExist");
}

}  // namespace
