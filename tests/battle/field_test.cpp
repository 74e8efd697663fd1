/*
 * Plays a staged level and checks what lies on and around its field: ground chunks, enemy spawn
 * points, crates, pickups, the hero's bag, and the scenario nodes and older timeline events that
 * drive them. A test shapes assets or scenario JSON before play begins, lets game time run with
 * Step, Advance or Await, and then looks at the live managers. Random choices are pinned by
 * offering a single type or by comparing whole cycles. Pool sizing and the PushOut geometry are
 * checked without starting play.
 */
#include "battle/boss/boss_mode_manager.h"
#include "battle/camera/camera_follow.h"
#include "battle/core_constants.h"
#include "battle/items/boss_crate_field_item.h"
#include "battle/items/field_item_base.h"
#include "battle/items/field_item_crate.h"
#include "battle/items/player_bag.h"
#include "battle/level/level_chunk.h"
#include "battle/level/level_map.h"
#include "battle/level/level_structure.h"
#include "battle/level/timeline_event_base.h"
#include "battle/loot/field_items_manager.h"
#include "battle/managers/enemies_manager.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "battle/managers/gem_manager.h"
#include "engine/assets/load_asset.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "frame/events/global_event_manager.h"
#include "support/staged_level_test.h"
#include "ui/windows/hero_bubble_ui.h"

namespace {

using core::FiledItemType;

class Field : public support::StagedLevelTest {
protected:
    // Both helpers ask for the current level on every call, so they must not be used before Play
    // or PlayNodes has started one.
    static core::FieldItemsManager& Loot() { return Level().FieldItemsManager(); }
    static int Enemies() { return Level().EnemiesManager().EnemiesCount(); }
};

// A pool has to cover the steady density of an enemy plus its biggest single wave, since both can
// be on the field together. For A that is 20 + max(5, 8) = 28, and for B, which has no density, 0
// + max(8, 5) = 8. The wave inside Repeat counts like one placed directly in the sequence.
TEST_F(Field, PoolsHoldTheLargestDensityPlusTheLargestWave) {
    engine::Assets::Provide("Staged",
                            R"({"$type": "LevelStructure", "_levelDuration": 120, "_bossTimings": [27, 60, 120],
        "_scenario": {"_root": {"$type": "Sequence", "Children": [
            {"$type": "SetSpawnRate", "_enemyWeights": [{"EnemyID": "A", "Weight": 20}, {"Weight": 9}]},
            {"$type": "SpawnWave", "_enemies": [{"EnemyID": "A", "Count": 5}, {"EnemyID": "B", "Count": 8}]},
            {"$type": "Repeat", "_target": {"$type": "SpawnWave", "_enemies": [
                {"EnemyID": "A", "Count": 8}, {"EnemyID": "B", "Count": 5}, {"EnemyID": "C", "Count": 0}]}}]}}})");
    const auto structure = engine::LoadAsset<const core::LevelStructure>("Staged");
    const auto targets = structure->PoolTargets();
    // Two entries remain because C has a count of 0 and the weight of 9 carries no enemy id, so
    // neither creates a pool.
    EXPECT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets.at("A"), 28);
    EXPECT_EQ(targets.at("B"), 8);
    // The progress of a boss timing is measured against 135 here, not against the level duration
    // of 120: 27 / 135 = 0.2.
    EXPECT_FLOAT_EQ(structure->GetBossTimings()[0].Progress, 27.f / 135);
}

TEST_F(Field, TheGroundFollowsTheHeroAndSpawnPointsStayOutOfSight) {
    Play();
    // The hero stops at 29 places, from x = 0 down to x = -196, moving diagonally so that chunks
    // have to be supplied on both axes.
    for (Vector2 place{}; place.x > -200; place += Vector2(-7, 5)) {
        PutHero(place);
        Step(2);
        const engine::Rect view = Level().Camera()->View();
        // Two opposite corners are enough to catch ground lagging behind on either axis. Each must
        // lie in some chunk, though not necessarily in the same one.
        for (const Vector2& corner : {view.Min(), view.Max()}) {
            EXPECT_TRUE(std::ranges::any_of(Level().LevelMap()->Chunks(), [&](const auto& chunk) {
                return engine::Rect::FromCenter(chunk->Node().Position2D(), chunk->Size()).Contains(corner);
            })) << place.x;
        }
    }

    core::LevelMap::Points points;
    Level().LevelMap()->GetSpawnPointsAroundEnemyTargets(points, 200, -1, 2, true);
    EXPECT_EQ(points.size(), 200u);
    // The area is computed after the last move, from the same camera position the spawn points
    // were made for. A point has to fall in the band between the two rectangles: inside the search
    // area, yet outside the view.
    const auto area = core::LevelMap::GetCameraBoundInfo(5, 2);
    for (const Vector3& point : points) EXPECT_TRUE(area.Search().Contains(point) && !area.View().Contains(point));
}

// The rectangle reaches 5 to the sides and 3 up and down, so a circle of radius 2 is clear at x =
// ±7 or y = ±5. From (4, 0.5) the way right is 3 and the way up 4.5, so it goes right; from (-4,
// 2.5) up is 2.5 and left is 3, so it goes up. The centre (6.5, 4.5) stays put because the corner
// (5, 3) is about 2.12 away, more than the radius. A centre already outside, such as (6, 0), still
// moves when its circle overlaps.
TEST(LevelMap, PushOutMovesACircleClearOfTheRectangleTheShorterWay) {
    const auto rect = engine::Rect::FromCenter({0, 0}, {10, 6});
    const std::pair<Vector2, Vector2> cases[] = {
        {{20, 0}, {20, 0}}, {{6.5f, 4.5f}, {6.5f, 4.5f}}, {{4, 0.5f}, {7, 0.5f}}, {{-1, -2.5f}, {-1, -5}},
        {{6, 0}, {7, 0}},   {{-4, 2.5f}, {-4, 5}},
    };
    for (const auto& [center, expected] : cases) {
        EXPECT_EQ(core::LevelMap::PushOut(center, 2, rect), expected) << center.x << ", " << center.y;
    }
}

TEST_F(Field, CratesDealTheirContentsInOneRepeatingOrder) {
    // The counts add up to a cycle of four drops: two CoinBig, one Heal and one Nothing. The long
    // cooldown lets one crate appear by itself in the first second and keeps further ones from
    // mixing with those spawned below.
    PlayNodes(R"({"$type": "SetCratesParams", "_spawnCooldown": 100, "_settings": [{"Type": "CoinBig", "Count": 2},
        {"Type": "Heal", "Count": 1}, {"Type": "Nothing", "Count": 1}, {"Type": "Magnet", "Count": 0}]})");
    Advance(1);
    EXPECT_EQ(engine::Scene::FindAll<core::FieldItemCrate>().size(), 1u);

    using enum FiledItemType;
    std::vector<FiledItemType> drops;
    for (int i = 0; i < 8; ++i) {
        // Every crate gets a place of its own, so a drop can be matched to its crate by position.
        const Vector3 place(20 + i, 0, 0);
        Await(Loot().SpawnCrateInPosition(place))->Hit(1000);
        const auto items = Loot().GetFieldItems(std::array{CoinBig, Heal, Magnet});
        // An empty crate leaves the newest item at an earlier place, or no item at all, and both
        // are recorded as Nothing. Magnet is part of the query so that a drop with a count of 0
        // would show up and break the permutation.
        drops.push_back(!items.empty() && items.back()->Node().Position() == place ? items.back()->ItemType()
                                                                                   : Nothing);
    }
    // The order within a cycle is left open, so the first four drops are compared as a set with
    // repeats. The second four must then repeat that very order.
    EXPECT_TRUE(
        std::is_permutation(drops.begin(), drops.begin() + 4, std::array{CoinBig, CoinBig, Heal, Nothing}.data()));
    EXPECT_TRUE(std::equal(drops.begin(), drops.begin() + 4, drops.begin() + 4));
}

TEST_F(Field, CratesUseOnlyFreeLocatorsOutOfSightAndComplainOnce) {
    // A locator is recognised by its layer and trigger collider. Seen lies 3 above the origin,
    // within the view, and Hidden lies 10 above it, beyond the edge.
    engine::Assets::Provide("Spot", R"({"layer": "FieldItemSpawnLocators",
        "components": {"CircleCollider": {"_isTrigger": true}}})");
    engine::Assets::Patch("Levels/0/Scene", R"({"components": {"LevelMap": {"_spawnFiledItemsAtLocators": true}}})");
    Furnish(R"({"Seen": {"extends": "Spot", "position": [0, 3]}, "Hidden": {"extends": "Spot", "position": [0, 10]}})");
    // With a cooldown of 0.1 there are several attempts in the second that follows. The first
    // takes Hidden; later ones find it occupied and Seen in view, so they add no crate.
    PlayNodes(R"({"$type": "SetCratesParams", "_spawnCooldown": 0.1, "_settings": [{"Type": "Heal", "Count": 1}]})");
    Advance(1);
    const auto crates = engine::Scene::FindAll<core::FieldItemCrate>();
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(crates[0]->Position(), Vector3(0, 10, 0));
    // The repeated failures must produce one message between them, not one per attempt.
    EXPECT_EQ(TakeErrors("No field item spawn locators available!"), 1);
}

TEST_F(Field, AMagnetPullsEveryGemAndLeavesTheRest) {
    Play();
    // Coin and gem both lie far from the hero, so neither is picked up by mere closeness and the
    // magnet is what makes the difference.
    const auto coin = Await(Loot().SpawnFieldItem(FiledItemType::CoinSmall, {30, 0, 0}));
    const auto gem = Await(Loot().SpawnFieldItem(FiledItemType::XpSmall, {0, 40, 0}));
    Await(Loot().SpawnFieldItem(FiledItemType::Magnet, Hero().Position()));
    // The reference turns empty once the gem is collected and gone, which is why a false value
    // ends the wait.
    EXPECT_TRUE(RunUntil([&] { return !gem; }, 5));
    EXPECT_GT(Level().GemManager().GemCount(), 0);
    EXPECT_FALSE(coin->IsCollecting());
}

TEST_F(Field, ABossCrateOutOfSightIsPointedAtFromTheMarginsOfTheView) {
    Play();
    const auto crate = Await(Loot().SpawnFieldItem(FiledItemType::BossCrate, {})).As<core::BossCrateFieldItem>();
    // The generic spawn does not say which boss crate it is, so the type is set here before the
    // pointer is looked at.
    crate->Initialize(core::BossCrateType::Small);
    const auto camera = Level().Camera();
    const SceneObject& pointer = *camera->Node().Find("Pointer");
    const Vector2 half = camera->OrthoSize() / 2.f;
    // Offsets are relative to the camera centre and put the crate 5 units past an edge. The
    // pointer is expected on that same edge, moved inwards by 1.8 at the top and bottom and by 0.9
    // at the side.
    const struct {
        Vector2 Offset, Expected;
    } cases[]{
        {{0, half.y + 5}, {0, half.y - 1.8f}},
        {{0, -half.y - 5}, {0, -half.y + 1.8f}},
        {{half.x + 5, 0}, {half.x - 0.9f, 0}},
    };
    for (const auto& [offset, expected] : cases) {
        crate->Node().SetPosition2D(camera->Node().Position2D() + offset);
        // Moving the crate does not move the pointer at once; it needs some frames to catch up.
        Advance(0.1);
        ASSERT_TRUE(pointer.IsActiveSelf()) << offset.x << ", " << offset.y;
        const Vector2 shown = pointer.Position2D() - camera->Node().Position2D();
        EXPECT_NEAR(shown.x, expected.x, 1e-3f) << offset.y;
        EXPECT_NEAR(shown.y, expected.y, 1e-3f) << offset.y;
    }
}

// The bag has five slots. At 5 points per icon, 7 points show one icon, yet 2 points already show
// one as well. When more is owed than fits, the slots are shared in proportion: 15 and 25 points
// give 5 * 15 / 40 = 1.875 and 3.125, so a gets 1, b gets 3, and the last slot goes to a with the
// larger remainder. At 25 and 25 the remainders tie and a wins.
TEST_F(Field, TheBagSharesItsSlotsByLargestRemainder) {
    Play(R"({"$type": "LevelScenario", "_root": {"$type": "Delay", "_delay": 3600},
        "_optionalGoals": [{"_id": "A", "_uniqueId": "a", "_target": 99}, {"_id": "B", "_uniqueId": "b", "_target": 99}],
        "_items": [{"Goal": "a", "BagProgressValue": 5, "BagProgressIcon": "Art/Battle/Items/GoalSample"},
                   {"Goal": "b", "BagProgressValue": 5, "BagProgressIcon": "Art/Battle/Items/GoalCellPack"}]})");
    const auto iconOfA = engine::LoadAsset<const engine::Sprite>("Art/Battle/Items/GoalSample");
    // The strings also fix the order of the icons: in the partly filled cases with both goals, 2
    // and 3 or 1 and 10, the goal with more points comes first, while the full bags list a before
    // b.
    const std::tuple<int, int, std::string> cases[] = {
        {0, 0, ""}, {7, 0, "a"}, {2, 3, "ba"}, {1, 10, "bba"}, {15, 25, "aabbb"}, {25, 25, "aaabb"}, {90, 4, "aaaaa"}};
    for (const auto& [a, b, expected] : cases) {
        // Points are set, not added, so the cases do not build on each other. They stay below the
        // target of 99, which keeps both goals open.
        Director().SetGoalPoints("a", a);
        Director().SetGoalPoints("b", b);
        Step();
        std::string shown;
        for (const auto& slot : Hero().Bag()->Node().GetAllInChildren<engine::SpriteRenderer>()) {
            // Empty slots have no sprite and are skipped; any icon other than that of a counts as
            // b.
            if (slot->Sprite()) shown += slot->Sprite() == iconOfA ? 'a' : 'b';
        }
        EXPECT_EQ(shown, expected) << a << " and " << b;
    }
}

// The nodes run in sequence, so the wait modes decide when the next one acts. The first Grub
// releases the sequence as soon as it has spawned, before the health factor is set, while the
// second holds it until it dies.
TEST_F(Field, SpawnNodesWaitForDeathsAndTuningReachesOnlyLaterEnemies) {
    PlayNodes(R"({"$type": "SpawnEnemy", "_enemyId": "Grub", "_actorId": "first", "_waitMode": "WaitForSpawn"},
        {"$type": "SetEnemyDifficulty", "_factors": [{"EnemyID": "Grub", "HealthMax": {"Change": true, "Value": 3}}]},
        {"$type": "SpawnEnemy", "_enemyId": "Grub", "_actorId": "second", "_waitMode": "WaitForEnd"},
        {"$type": "SpawnWave", "_waitMode": "WaitForEnd", "_enemies": [{"EnemyID": "Beetle", "Count": 3}, {"Count": 9}]},
        {"$type": "SetSpawnRate", "_enemyWeights": [{"EnemyID": "Grub", "Weight": 2}, {"EnemyID": "Beetle", "Weight": 1}]},
        {"$type": "SetSpawnRate", "_additive": true, "_enemyWeights": [{"EnemyID": "Grub", "Weight": 4}]})");
    Advance(0.5);
    const auto second = Director().GetActor("second").As<core::EnemyControllerBase>();
    // The factor of 3 applies to an enemy created after the node ran and leaves the living one as
    // it was.
    EXPECT_EQ(second->HealthMax(), 3 * Director().GetActor("first").As<core::EnemyControllerBase>()->HealthMax());
    EXPECT_EQ(Enemies(), 2);

    second->InstantKill();
    Advance(1.5);
    // The first Grub is still alive beside the three Beetles. The wave entry with a count of 9
    // names no enemy and adds nothing.
    EXPECT_EQ(Enemies(), 1 + 3);
    for (const auto& enemy : Level().EnemiesManager().GetEnemies()) enemy->InstantKill();
    Advance(2);
    // The additive node overwrites the Grub weight of 2 with 4 and keeps the Beetle weight of 1.
    // Summing the weights would have given 6 + 1.
    EXPECT_EQ(Enemies(), 4 + 1);
}

TEST_F(Field, TheOlderTimelineLoadsAndItsEventsAct) {
    // The older format keys its events by position and writes weights and enemies as maps from id
    // to number, where the scenario nodes use lists of objects.
    engine::Assets::Patch("Levels/0/Structure", R"({"_waves": {
        "0": {"$type": "SetSpawnRate", "_spawnCooldown": 0.1, "_enemyWeights": {"Grub": 5}},
        "1": {"$type": "SpawnWave", "_enemies": {"Beetle": 2}}, "2": {"$type": "EndLevel"}}})");
    Play();
    // Events are executed directly, in order, so the test does not depend on when the timeline
    // would reach them.
    for (const auto& [position, event] : Level().LevelStructure().DeprecatedTimeline()) Await(event->Execute());
    Advance(1);
    // The two are the Beetles of the wave. No Grub has joined them in a whole second despite the
    // cooldown of 0.1.
    EXPECT_EQ(Enemies(), 2);
}

TEST_F(Field, TheOlderTimelineTunesTheLevelAndRunsAnEmptyBossPhase) {
    // Each setting offers a single choice, such as Big with a count of 1 or Heal with a count of
    // 1, so the random picks checked below have one possible result.
    engine::Assets::Patch("Levels/0/Structure", R"({"_waves": {
        "0": {"$type": "SetBossCratesParams", "_bossCrateTypesGiveCounts": {"Big": 1}},
        "1": {"$type": "SetCratesParams", "_spawnCooldown": 100, "_fieldItemTypesSpawnCounts": {"Heal": 1}},
        "2": {"$type": "SetEnemyDifficulty", "_factors": {"Grub": {"Attack": 3}}},
        "3": {"$type": "SetCameraZoom", "_zoom": "Zoom3"},
        "4": {"$type": "ShowHeroBubble", "_heroBubbleConfigs": {"Sniper": {"TextIds": ["alert.task"]}}},
        "5": {"$type": "BossSpawnAction", "_fenceKey": "Fences/Square"},
        "6": {"$type": "SetTitleAlert", "_alertTitleType": "CompleteTask"}}})");
    Play();
    // Declared before the guard, so it outlives the listener that writes to it.
    std::string said;
    const Guard listening = events::GlobalEventManager::Listen<events::ShowHeroBubbleEvent>(
        [&](const events::ShowHeroBubbleEvent& event) { said = event.TextId; });
    for (const auto& [position, event] : Level().LevelStructure().DeprecatedTimeline()) Await(event->Execute());

    EXPECT_EQ(Loot().GetNextRandomBossCrateType(), core::BossCrateType::Big);
    EXPECT_EQ(Await(Loot().SpawnNextRandomFiledItem({9, 9, 0}))->ItemType(), FiledItemType::Heal);
    EXPECT_FLOAT_EQ(Level().EnemyDifficultyManager().GetFactor("Grub", 1, 1, core::EnemyStatType::Attack), 3);
    // The zoom value is half the height of the view, hence the factor of 2.
    EXPECT_FLOAT_EQ(Level().Camera()->OrthoSize().y, 2 * Level().Constants().GetCameraZoomValue(core::ZoomId::Zoom3));
    EXPECT_EQ(said, "alert.task") << "a hero without lines borrows the first";
    // The action names a fence but no boss. The phase is counted as spawned and is already over
    // when its event has finished.
    EXPECT_EQ(Level().BossModeManager().SpawnedCount(), 1);
    EXPECT_FALSE(Level().BossModeManager().IsActive());
    EXPECT_TRUE(Find("CoreUI/Alert/Task"));
}

}  // namespace
