/*
 * Runs the whole lobby as a player meets it: map, levels, rewards, energy, tabs and settings. Most
 * tests bring progress to a point with commands and then reboot, so that the lobby builds itself
 * from the save and queues whatever is due. SettleLobby works through that queue and returns the
 * popups it met, which the tests count. Others stop halfway on purpose, to see what an interrupted
 * queue leaves behind. Overrides of assets have to be in place before the game reads them.
 */
#include <gmock/gmock.h>

#include "engine/animation/state_graph.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_emitter.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/idle_config.h"
#include "frame/configs/main_config.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "lobby/lobby_core.h"
#include "lobby/map/saga_map_controller.h"
#include "lobby/map/saga_map_level.h"
#include "progress/commands/level_commands.h"
#include "progress/commands/settings_commands.h"
#include "progress/level_helper.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"
#include "support/engine_test.h"
#include "support/lobby_driver.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/sound_source.h"
#include "ui/widgets/reward_slot.h"

namespace {

using namespace command_processor;
using configs::ItemId;
using helpers::LevelHelper;
using pp::LevelTaskStatus;
using testing::Contains;

class LobbyTest : public support::TestOn<support::LobbyDriver> {
protected:
    LobbyTest() { QuietenFirstLevel(); }

    // Swaps in a quiet scenario for level 0. The tests that start a level after a reboot call this
    // again first.
    static void QuietenFirstLevel() { engine::Assets::Provide("Levels/0/Scenario", support::LevelOptions::Quiet); }

    /// Boots as a player who needs no tutorial and has won the levels before that one, and seen them unlock.
    void BootAtLevel(int levelId) {
        Boot();
        SkipTutorials();
        // For levelId 3 this wins 0, 1 and 2 and marks the unlocks of 1, 2 and 3 as seen, so no
        // unlock animation is due after the reboot. TryExecute lets an unlock be refused, as when
        // the level lies past the last one.
        for (int id = 0; id < levelId; ++id) {
            WinLevelCommand(id, 0, 0).Execute();
            ShowLevelUnlockAnimationCommand(id + 1).TryExecute();
        }
        Reboot();
        QuietenFirstLevel();
        SettleLobby();
    }

    static pp::IPlayerProgress& Progress() { return GameSession::PlayerProgress(); }
    static int Energy() { return Progress().EnergyState().GetCurrentLives(); }
    static int Coins() { return Progress().ItemsState().GetItemCount(ItemId::coin); }
    // How far along the map the view stands: later levels have a larger z.
    static float CameraZ() { return Require("Map/View/Holder").Position().z; }
    static bool IsInputBlocked() { return GameSession::GetManager<ui::InternalInputBlockerManager>().IsBlocking(); }
    static std::string StateOf(const SceneObject& node) {
        return std::string(node.Get<engine::StateGraph>()->CurrentState());
    }
    // Works only for a level that has a marker at the moment. Markers are shared between levels,
    // so one further along the map may have none.
    static SceneObject& Marker(int levelId) { return Map().GetLevelById(levelId).Level->Node(); }
    static std::string PinOf(int levelId) { return StateOf(*Marker(levelId).Find("Button/Pin")); }
};

TEST_F(LobbyTest, ANewPlayerWinsALevelIsPaidMovesOnAndFindsItAllKept) {
    BootAndConsent();
    SettleLobby();
    const int energy = Energy();
    EXPECT_EQ(TextAt("LevelMapUI/Name"), "1 : First Contact");
    // Taken before the level starts, to check that leaving the lobby cancels the work tied to this
    // visit.
    const CancellationToken firstVisit = lobby::LobbyCore::Cts();

    StartSelectedLevel();
    EXPECT_EQ(Energy(), energy - GameSession::Configs().Main().StartLevelEnergyPrice());
    EXPECT_TRUE(firstVisit.IsCancelled());
    EXPECT_FALSE(Find("LobbyMainUI") || Find("LevelMapUI"));
    // Tasks 0 and 2 are completed and 1 is left open, so that paid and unpaid chests can be told
    // apart later.
    CompleteLevelTaskCommand(0, 0).Execute();
    CompleteLevelTaskCommand(0, 2).Execute();
    Level().GameFinishedPlayerWin();
    TapWhenReady("WinUI/Ok");
    AwaitLobby();

    // The map still stands where the player left it.
    EXPECT_EQ(TextAt("LevelMapUI/Status"), "Cleared");
    EXPECT_EQ(PinOf(0), "UnlockImmediate");
    EXPECT_EQ(PinOf(1), "LockImmediate");
    // Two frames in, only the first chest is opening: the rewards are handed out one at a time.
    Step(2);
    EXPECT_EQ(StateOf(Require("Task0/Chest")), "Opening");
    EXPECT_EQ(StateOf(Require("Task2/Chest")), "Closed");

    // Tutorials that fall due on the way are followed, and may spend what the chests paid.
    EXPECT_THAT(SettleLobby(), Contains("ClaimRewardUI").Times(2));
    for (const int task : {0, 2}) EXPECT_EQ(LevelHelper::GetLevelTaskStatus(0, task), LevelTaskStatus::Claimed);
    // Compared with the current balance instead of a fixed sum, because a tutorial may have spent
    // some of it.
    EXPECT_EQ(TextAt("LobbyMainUI/Coins"), std::to_string(Coins()));
    EXPECT_EQ(PinOf(0), "CompleteImmediate");
    EXPECT_EQ(PinOf(1), "UnlockImmediate");
    EXPECT_LT(engine::Length(Require("Map/Truck").Position() - Map().GetLevelById(1).Waypoints.back()), 0.01f);

    OpenTab("Map");
    EXPECT_EQ(TextAt("LevelMapUI/Status"), "Best time: 00:00");
    // Level 1 is selected by now, so level 0 has to be picked again to see its chests.
    SelectLevel(0);
    EXPECT_EQ(StateOf(Require("Task0/Chest")), "Opened");
    EXPECT_EQ(StateOf(Require("Task1/Chest")), "Closed");
    ZoomOutMap();
    const float overview = CameraZ();
    const float middle = engine::Screen::Size().x / 2.f;
    Drag({middle, 800}, {middle, 300});
    Advance(1);
    // The finger went down the screen, which takes the view on to later levels.
    EXPECT_GT(CameraZ(), overview + 1);
    TapWhenReady("LevelMapUI/Zoom");

    TapWhenReady("LevelMapUI/Settings");
    TapWhenReady("LobbySettingsUI/Music/Toggle");
    const auto isMuted = [](sound::SoundId id) {
        return sound::SoundManager::Instance().GetSource(id)->Emitter().IsMuted();
    };
    EXPECT_TRUE(isMuted(sound::SoundId::LobbyTheme));
    // The music switch must silence the theme and leave the sound effects alone.
    EXPECT_FALSE(isMuted(sound::SoundId::Click));
    TapWhenReady("LobbySettingsUI/CopyId");
    EXPECT_EQ(engine::Clipboard::Text(), Progress().UserId());
    TapWhenReady("LobbySettingsUI/Close");

    // Kept to show that the reboot does not pay the claimed rewards a second time.
    const int paid = Coins();
    Reboot();
    EXPECT_EQ(Map().SelectedLevelId(), 1);
    EXPECT_THAT(SettleLobby(), Contains("ClaimRewardUI").Times(0));
    EXPECT_EQ(Coins(), paid);
    OpenTab("Map");
    TapWhenReady("LevelMapUI/Settings");
    Advance(0.5);
    EXPECT_TRUE(Find("LobbySettingsUI/Music/Off"));
    EXPECT_TRUE(Find("LobbySettingsUI/Sound/On"));
    EXPECT_FALSE(Progress().SettingsState().Music);
    EXPECT_TRUE(isMuted(sound::SoundId::LobbyTheme));
}

TEST_F(LobbyTest, WithoutEnergyStartOffersItAndThePurchaseStartsTheLevel) {
    BootAtLevel(0);
    // With full energy there is nothing to wait for. The loop below then spends energy by command
    // until a start is refused, without loading a level.
    EXPECT_FALSE(Find("LobbyMainUI/Energy/Timer"));
    while (StartLevelCommand(0).TryExecute()) continue;
    const configs::MainConfig& config = GameSession::Configs().Main();
    const int left = Energy();
    EXPECT_EQ(TextAt("LobbyMainUI/Energy"), fmt::format("{}/{}", left, config.EnergyMax()));
    Advance(1.5);
    const std::string countdown = TextAt("LobbyMainUI/Energy/Timer");
    Advance(1);
    // This compares text, which follows the time as long as the digits keep their width: "04:58"
    // sorts before "04:59".
    EXPECT_LT(TextAt("LobbyMainUI/Energy/Timer"), countdown);

    // Grants just what the refill costs, so that the start can go through the purchase.
    GrantItem(config.BuyEnergyPrice().ItemId(), config.BuyEnergyPrice().Count());
    StartSelectedLevel();
    // The refill is added to what was left, and the start is then paid from the sum.
    EXPECT_EQ(Energy(), left + config.BuyEnergyCount() - config.StartLevelEnergyPrice());
}

TEST_F(LobbyTest, TheLastLevelIsPaidAndStaysSelectedOnceAllAreWon) {
    // This first boot only makes the configs available, to learn the id of the last level.
    Boot();
    const int last = GameSession::Configs().AllLevelsConfig().GetAllLevelIds().back();
    // One past the end means that every level is won.
    BootAtLevel(last + 1);
    CompleteLevelTaskCommand(last, 1).Execute();
    Reboot();
    EXPECT_THAT(SettleLobby(), Contains("ClaimRewardUI").Times(1));
    EXPECT_EQ(LevelHelper::GetLevelTaskStatus(last, 1), LevelTaskStatus::Claimed);
    // There is no next level to move on to, so the selection must stay on a level that exists.
    EXPECT_EQ(Map().SelectedLevelId(), last);
}

TEST_F(LobbyTest, ATaskPopupGrowsItsRewardsOneAfterAnotherAndClosesOnlyAfterTheLast) {
    BootAtLevel(0);
    CompleteLevelTaskCommand(0, 0).Execute();
    // Restart and Boot are called separately here so that the patch falls between them and the new
    // rewards are in place when the config loads. The completed task is kept.
    Restart();
    engine::Assets::Patch("Levels/0/Config", R"({"_tasks": {"0": {"_rewards": [
        {"$type": "RewardItem", "_itemId": "coin", "_count": 100},
        {"$type": "RewardItem", "_itemId": "crystal", "_count": 5},
        {"$type": "RewardItem", "_itemId": "coin", "_count": 50}]}}})");
    Boot();
    Expect("the popup", [] { return CanTap("ClaimRewardUI/Take"); });
    // Counts only the slots on show, since the popup may also hold inactive ones.
    const auto slots = [] {
        std::vector<Ref<ui::RewardSlot>> shown;
        for (const auto& slot : Require("ClaimRewardUI").GetAllInChildren<ui::RewardSlot>()) {
            if (slot->Node().IsActiveInHierarchy()) shown.push_back(slot);
        }
        return shown;
    };
    Tap("ClaimRewardUI/Take");
    // Checked frame by frame: while a new slot grows, the ones before it must already be at full
    // scale. Writing i + 1 < size also keeps the loop from running when no slot is shown yet.
    while (slots().size() < 3) {
        const auto growing = slots();
        for (std::size_t i = 0; i + 1 < growing.size(); ++i) EXPECT_EQ(growing[i]->Node().LocalScale().x, 1.f);
        Step();
    }
    // The first tap came before the rewards were all out, and it must not have closed the popup.
    // The second tap, after the last one has grown, does.
    EXPECT_TRUE(Find("ClaimRewardUI")) << "closed before its last reward";
    Advance(0.5);
    TapWhenReady("ClaimRewardUI/Take");
    Advance(1);
    EXPECT_FALSE(Find("ClaimRewardUI"));
}

TEST_F(LobbyTest, AReplayedLevelIsPaidWithoutOpeningAnotherLevelsChest) {
    // The player stands at level 3 while the finished task belongs to level 0, so the chests on
    // screen are not the ones being paid.
    BootAtLevel(3);
    CompleteLevelTaskCommand(0, 1).Execute();
    Reboot();
    Expect("the reward", [] { return static_cast<bool>(Find("ClaimRewardUI")); });
    EXPECT_EQ(StateOf(Require("Task1/Chest")), "Closed");
    EXPECT_THAT(SettleLobby(), Contains("ClaimRewardUI").Times(1));
    EXPECT_EQ(LevelHelper::GetLevelTaskStatus(0, 1), LevelTaskStatus::Claimed);
}

TEST_F(LobbyTest, LeavingDuringTheUnlockFreesTheInputAndKeepsItForNextTime) {
    BootAtLevel(0);
    // The win is recorded without marking the unlock of level 1 as seen, so its animation is due
    // after the reboot.
    WinLevelCommand(0, 0, 0).Execute();
    Reboot();
    QuietenFirstLevel();
    // Long enough to be inside the animation, which holds the input while it plays.
    Advance(1.5);
    EXPECT_TRUE(IsInputBlocked());
    StartLevel();
    EXPECT_FALSE(IsInputBlocked());
    // The check still passes, so the interrupted unlock was not recorded as seen and will play on
    // the next visit.
    EXPECT_TRUE(ShowLevelUnlockAnimationCommand(1).Check());
}

TEST_F(LobbyTest, LeavingBeforeTheIdleWelcomeOpensFreesTheInput) {
    Boot();
    SkipTutorials();
    const int reached = GameSession::Configs().IdleConfig().RequiredSagaLevel();
    // Wins just enough levels for the idle mode to open, with their unlocks seen, which leaves the
    // welcome as the next thing due.
    for (int id = 0; id < reached; ++id) {
        WinLevelCommand(id, 0, 0).Execute();
        ShowLevelUnlockAnimationCommand(id + 1).TryExecute();
    }
    Reboot();
    QuietenFirstLevel();
    const auto& queue = GameSession::GetManager<managers::LobbyActionQueueManager>();
    // Polls for the short gap in which the queue is already working but the popup is not there
    // yet. Leaving at that moment must still release the input.
    Expect("the pause before the welcome",
           [&] { return queue.IsBusy() && RequirementChecks::CheckIdleWelcomeSeen() == PreconditionResult::Ok; });
    EXPECT_FALSE(Find("IdleWelcomeUI"));
    EXPECT_TRUE(IsInputBlocked()) << "a level could be started under the popup";
    StartLevel();
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(LobbyTest, ATabHidesTheMapAndAnOpenedChestStaysOpen) {
    BootAtLevel(0);
    CompleteLevelTaskCommand(0, 0).Execute();
    Reboot();
    SettleLobby();
    OpenTab("Quests");
    EXPECT_FALSE(Find("LevelMapUI") || Find("Map/View/Camera"));
    OpenTab("Map");
    EXPECT_FALSE(Find("QuestUI"));
    EXPECT_TRUE(Find("Map/View/Camera"));
    // The state must survive the map being hidden and shown again.
    EXPECT_EQ(StateOf(Require("Task0/Chest")), "Opened");

    // Only a task that is still to be done tells of its rewards.
    TapWhenReady("LevelMapUI/Task0");
    EXPECT_FALSE(Find("Task0/Tooltip"));
    TapWhenReady("LevelMapUI/Task1");
    EXPECT_TRUE(Find("Task1/Tooltip/Slot"));
}

TEST_F(LobbyTest, TheMapFollowsAFingerOnlyZoomedOutAndOnlyAnOpenLevelTakesATap) {
    BootAtLevel(1);
    const Vector2 middle = engine::Screen::Size() / 2.f;
    const float start = CameraZ();
    Drag({middle.x, 890}, {middle.x, 700});
    // Zoomed in, the drag must not move the camera at all, hence the exact comparison.
    EXPECT_EQ(CameraZ(), start);

    ZoomOutMap();
    // The overview puts the tab bar out of reach until the player zooms back in.
    EXPECT_FALSE(CanTap("LobbyMainUI/Quests"));
    // Level 2 is still locked, so the tap must not select it.
    Tap(Marker(2));
    Advance(1);
    EXPECT_EQ(Map().SelectedLevelId(), 1);

    // The marker stays under the finger, and yet a drag is no tap.
    const Vector2 grabbed = ScreenPointOf(Marker(1));
    const Vector2 released = grabbed - Vector2(0, 200);
    Press(grabbed);
    MoveTo(released);
    // After a drag of 200 pixels the marker has to be within 2 pixels of the finger, which makes
    // the release land on it.
    EXPECT_NEAR(ScreenPointOf(Marker(1)).y, released.y, 2);
    // Read before the release, so that the difference below is the glide alone.
    const float atRelease = CameraZ();
    Release(released);
    Advance(2);
    // Had the release counted as a tap on the marker, the map would have zoomed in and Start could
    // be tapped.
    EXPECT_FALSE(CanTap("LevelMapUI/Start"));
    EXPECT_GT(CameraZ(), atRelease + 1) << "a fling glides on";

    // Eight long drags towards the beginning ask for more than the map has, so the camera ends at
    // its limit.
    for (int i = 0; i < 8; ++i) Drag({middle.x, 200}, {middle.x, 800});
    Advance(3);
    EXPECT_NEAR(CameraZ(), Map().GetLevelById(0).Position.z, 5) << "the map ends before its first level";

    TapWhenReady("LevelMapUI/Zoom");
    Advance(1);
    // Leaving the overview returns the view to the selected level, wherever the map was dragged.
    EXPECT_NEAR(CameraZ(), start, 0.01);
    EXPECT_TRUE(CanTap("LobbyMainUI/Quests"));
}

TEST_F(LobbyTest, LevelsBeyondTheMarkersReuseThemInTheNextCycle) {
    constexpr int Markers = 12;
    std::vector<std::string> levels;
    // Makes 14 levels for 12 markers, each a copy of level 0 under its own id. This has to precede
    // the boot, when the list of levels is read.
    for (int id = 0; id < Markers + 2; ++id) {
        levels.push_back(fmt::format(R"("Test/Level{}")", id));
        engine::Assets::Provide(fmt::format("Test/Level{}", id),
                                fmt::format(R"({{"extends": "Levels/0/Config", "_id": {}}})", id));
    }
    engine::Assets::Patch("Configs/AllLevelsConfig", fmt::format(R"({{"_levelsInfo": [{}]}})", fmt::join(levels, ",")));
    Boot();
    const lobby::SagaLevelWrapper first = Map().GetLevelByIndex(0);
    const lobby::SagaLevelWrapper ahead = Map().GetLevelByIndex(Markers);
    // No marker stands at level 12 yet, but its position is already known and lies beyond the last
    // marker.
    EXPECT_FALSE(ahead.Level);
    EXPECT_GT(ahead.Position.z, Map().GetLevelByIndex(Markers - 1).Position.z);
    // An index before the start gives the first level's position with an id of -1.
    EXPECT_EQ(Map().GetLevelByIndex(-1).Position, first.Position);
    EXPECT_EQ(Map().GetLevelByIndex(-1).Id, -1);

    Await(Map().ZoomToLevel(ahead, true));
    // Looked up again because ahead was taken before the marker moved. Level 12 gets the marker of
    // level 0, as 12 leaves no remainder when divided by 12.
    EXPECT_EQ(Map().GetLevelByIndex(Markers).Level, first.Level);
    EXPECT_NEAR(first.Level->Node().Position().z, ahead.Position.z, 0.01);
    EXPECT_EQ(first.Level->ID(), Markers);
    // Index 14 is past the last level, 13. It falls to the third marker, which has nothing to show
    // in this cycle and is switched off.
    EXPECT_FALSE(Map().GetLevelByIndex(Markers + 2).Level->Node().IsActiveSelf());

    // Going back must return the markers to the first cycle and switch the idle ones on again.
    Await(Map().ZoomToLevel(Map().GetLevelByIndex(0), true));
    EXPECT_EQ(first.Level->ID(), 0);
    EXPECT_TRUE(Map().GetLevelByIndex(2).Level->Node().IsActiveSelf());
}

}  // namespace
