/*
 * Plays lists of scenario nodes in a staged level and checks what the player would see and hear:
 * camera, music, hero lines, alerts and bars. PlayNodes starts the list, and the test advances
 * time to moments on either side of an expected change. Changes to assets and event handlers have
 * to be in place before PlayNodes.
 */
#include "battle/camera/camera_follow.h"
#include "battle/core_constants.h"
#include "battle/managers/enemies_manager.h"
#include "engine/canvas/ui_group.h"
#include "frame/events/global_event_manager.h"
#include "support/staged_level_test.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/sound_source.h"
#include "ui/windows/hero_bubble_ui.h"

namespace {

/// What a script shows and plays, and what the heads-up display makes of it.
using ScriptedShow = support::StagedLevelTest;

TEST_F(ScriptedShow, NodesZoomTheCameraChangeTheMusicAndGiveTheHeroALine) {
    std::vector<std::string> said;
    Boot();
    const Guard listening = events::GlobalEventManager::Listen<events::ShowHeroBubbleEvent>(
        [&](const events::ShowHeroBubbleEvent& event) { said.push_back(event.TextId); });
    PlayNodes(R"({"$type": "ShowPredefinedHeroBubble"}, {"$type": "ShowPredefinedHeroBubble", "_id": "misspelt"},
        {"$type": "ShowPredefinedHeroBubble", "_id": "contact"},
        {"$type": "PlaySound"}, {"$type": "PlaySound", "_soundId": "BossTheme"},
        {"$type": "SetCameraZoom", "_zoom": "Zoom4"})");
    // Runs a little past the zoom time, so the camera has settled. The view's height is twice the
    // zoom value.
    Advance(Level().Constants().CameraZoomTime + 0.1);
    EXPECT_EQ(said, std::vector<std::string>{"bubble.contact"});
    EXPECT_TRUE(sound::SoundManager::Instance().GetSource(sound::SoundId::BossTheme)->IsPlaying());
    EXPECT_FLOAT_EQ(Level().Camera()->OrthoSize().y, 2 * Level().Constants().GetCameraZoomValue(core::ZoomId::Zoom4));
}

TEST_F(ScriptedShow, InstantKillKeepsToItsModeAndAnEmptyWaveIsNotWaitedFor) {
    // The first InstantKill is limited to bullets, so the three Grubs must live until the second,
    // after the 1 s delay. The checks at 0.8 s and 1.8 s lie on either side of it.
    PlayNodes(R"({"$type": "SpawnWave", "_waitMode": "WaitForSpawn",
                  "_enemies": [{"EnemyID": "Grub", "Count": 3}, {"EnemyID": "Beetle", "Count": 0}]},
        {"$type": "InstantKill", "_mode": ["EnemyBullets"]}, {"$type": "Delay", "_delay": 1}, {"$type": "InstantKill"})");
    Advance(0.8);
    EXPECT_EQ(Level().EnemiesManager().EnemiesKilled(), 0);
    Advance(1);
    EXPECT_EQ(Level().EnemiesManager().EnemiesKilled(), 3);
}

TEST_F(ScriptedShow, TheTimeBarAnnouncesABossEvenWhileItIsHidden) {
    engine::Assets::Patch("Levels/0/Structure", R"({"_levelDuration": 10, "_bossTimings": [3]})");
    engine::Assets::Patch("Core/Constants", R"({"BossTitleShowDelay": 1.5})");
    PlayNodes(R"({"$type": "TimelineProgressBar"}, {"$type": "Delay", "_delay": 4},
        {"$type": "TimelineProgressBar", "_mode": "Show"})");
    EXPECT_FALSE(Find("CoreUI/Timeline"));
    ASSERT_TRUE(RunUntil([] { return Find("CoreUI/Alert/Boss") != nullptr; }, 3));
    // Accepts 1.45 to 2.55 s, before the boss is due at 3 s.
    EXPECT_NEAR(Director().Timer().TotalElapsedSeconds(), 2.f, 0.55f);

    const auto banner = Require("CoreUI/Alert").Get<engine::UiGroup>();
    // The banner is watched from its first frame: full at 1.9 s, fading at 2.4 s and gone at 3.1
    // s. By then the 4 s delay is over even for the earliest banner, at 1.45 + 3.1 = 4.55 s, so
    // the time bar is back.
    Advance(1.9);
    EXPECT_FLOAT_EQ(banner->Alpha(), 1.f);
    Advance(0.5);
    EXPECT_GT(banner->Alpha(), 0.f);
    EXPECT_LT(banner->Alpha(), 1.f);
    Advance(0.7);
    EXPECT_FALSE(Find("CoreUI/Alert/Boss"));
    EXPECT_TRUE(Find("CoreUI/Timeline"));
}

TEST_F(ScriptedShow, TheBossBarStaysUpToTheLastScratch) {
    PlayNodes(R"({"$type": "SpawnBoss", "_fenceKey": "Fences/Square", "_enemyKey": "Grub"})");
    ASSERT_TRUE(RunUntil([] { return Find("CoreUI/BossBar") != nullptr; }));
    const auto boss = Level().EnemiesManager().GetEnemies().at(0);
    // Half a percent of health is left, so a bar that closed on a rounded zero would be caught
    // here.
    boss->SetHealth(boss->HealthMax() / 200);
    Step(2);
    EXPECT_TRUE(Find("CoreUI/BossBar"));
    boss->InstantKill();
    Step(2);
    EXPECT_FALSE(Find("CoreUI/BossBar"));
    EXPECT_TRUE(Find("CoreUI/Experience"));
}

}  // namespace
