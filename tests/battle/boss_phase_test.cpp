/*
 * Plays boss fights on a staged level and checks the fence, the bosses, the level's clock and its
 * goals, from the raising of the fence to its removal. Some tests run a scenario with a SpawnBoss
 * node; others raise a fence with no boss to look at its geometry and limits. The fixture sets the
 * wait between fence and boss to 1 second, and the times in the tests count on it.
 */
#include "battle/boss/boss_arena_limiter.h"
#include "battle/boss/boss_mode_manager.h"
#include "battle/boss/fence_with_boss.h"
#include "battle/items/boss_crate_field_item.h"
#include "battle/level/level_map.h"
#include "battle/loot/field_items_manager.h"
#include "battle/managers/enemies_manager.h"
#include "characters/boss/basic_states.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "frame/events/global_event_manager.h"
#include "skills/framework/magnet.h"
#include "support/staged_level_test.h"

namespace {

class BossPhase : public support::StagedLevelTest {
protected:
    BossPhase() { engine::Assets::Patch("Core/Constants", R"({"BossDelayAfterFence": 1})"); }

    static core::BossModeManager& Mode() { return Level().BossModeManager(); }
    static auto Enemies() { return Level().EnemiesManager().GetEnemies(); }

    /// Puts up a fence that no boss comes to.
    static core::FenceWithBoss& Raise(const std::string& fence, const std::string& actor = {}) {
        // The task is dropped, not awaited, so this relies on Spawn putting up the fence before it
        // first suspends.
        Mode().Spawn(actor, fence, {}, {}).Forget();
        return *Mode().Fence();
    }
};

// Follows a fight with two bosses from the ordinary enemies before it to the victory after it. The
// magnet reward belongs to the first boss alone, which tells the two apart in the loot.
TEST_F(BossPhase, ClearsTheFieldStopsTheClockAndEndsAfterTheLastBoss) {
    Boot();
    std::vector<bool> told;
    const Guard listening = events::GlobalEventManager::Listen<events::BossActiveEvent>(
        [&](const events::BossActiveEvent& event) { told.push_back(event.IsBossActive); });
    Play(R"({"$type": "LevelScenario", "_requiredGoals": [{"_id": "Victory", "_uniqueId": "victory"}],
        "_root": {"$type": "Timeline", "_children": [
            {"Event": {"$type": "SetSpawnRate", "_enemyWeights": [{"EnemyID": "Grub", "Weight": 8}]}},
            {"Time": 1, "Event": {"$type": "SpawnBoss", "_fenceKey": "Fences/Square", "_bosses": [
                {"EnemyKey": "BossDuneStinger", "Rewards": [{"Items": [{"Type": "Magnet", "Weight": 1}]}]},
                {"EnemyKey": "BossDuneStinger"}]}},
            {"Time": 1, "Event": {"$type": "SetGoalStatus", "_goal": "victory"}}]}})");
    Advance(0.8);
    EXPECT_FALSE(Enemies().empty());
    // This makes 1.7 seconds: the fence came at 1 and has cleared the field, but the bosses are
    // due at 2.
    Advance(0.9);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_TRUE(Find("Boss2") && !Find("Boss3"));

    Advance(0.5);
    const auto bosses = Enemies();
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_EQ(Mode().GetBossHealthPart(), 100);
    // The hit far exceeds the health of one boss. With one of two equal bosses dead, half of the
    // total is left.
    bosses[0]->Hit(1e7f);
    EXPECT_EQ(Mode().GetBossHealthPart(), 50) << "overkill does not count against the other boss";
    // The fence must outlast the first death, since the second boss still lives.
    Step(2);
    EXPECT_TRUE(Mode().Fence()->Node().IsActiveSelf());

    bosses[1]->InstantKill();
    Advance(4.5);
    EXPECT_FALSE(Mode().Fence()->Node().IsActiveSelf());
    EXPECT_EQ(engine::Scene::FindAll<core::BossCrateFieldItem>().size(), 2u);
    EXPECT_EQ(Level().FieldItemsManager().GetFieldItems(std::array{core::FiledItemType::Magnet}).size(), 1u);
    EXPECT_TRUE(Enemies().empty());
    // Far more than a second has been played by now, but the timer stood still from the moment the
    // boss event began.
    EXPECT_NEAR(Director().Timer().TotalElapsedSeconds(), 1.f, 0.1f);

    EXPECT_EQ(Outcome(1), core::Core::Status::Won);
    EXPECT_EQ(told, (std::vector{true, false}));
    // Two bosses from one event count as a single boss fight.
    EXPECT_EQ(Level().DescribeFight().BossesSpawned, 1);
}

// The parameter is the inside of one entry of the bosses list, written as JSON without its outer
// braces.
class EveryBoss : public BossPhase, public testing::WithParamInterface<const char*> {};

TEST_P(EveryBoss, IsWornDownBehindTheFenceAndLeavesItsCrate) {
    PlayNodes(
        fmt::format(R"({{"$type": "SpawnBoss", "_fenceKey": "Fences/Square", "_bosses": [{{{}}}]}})", GetParam()));
    // Only the size is taken from the fence; the rectangle itself is centred on the origin.
    const engine::Rect arena = engine::Rect::FromCenter({}, Mode().Fence()->Borders().Size());
    Hero().Node().GetInChildren<core::Magnet>()->Node().SetActive(false);  // no pickups, so no popups
    // The limit is 400 beats of 0.25, or 100 seconds of play. A boss that survives it fails the
    // health check below.
    for (int beat = 0; beat < 400 && Mode().IsActive(); ++beat) {
        Advance(0.25);
        // Healing on each beat keeps the hero alive, so the fight can end only through the boss.
        Hero().Heal(1e6f);
        ASSERT_TRUE(arena.Contains(Hero().Position()));
        for (const auto& enemy : Enemies()) {
            const Vector2 place = enemy->Position();
            if (!enemy->Collider()->IsActiveAndEnabled()) continue;  // in the air
            // The rule holds for enemies whose ID starts with Boss; others on the field may stand
            // outside.
            ASSERT_TRUE(arena.Contains(place) || !enemy->ID.starts_with("Boss"))
                << enemy->ID << " at " << place.x << ", " << place.y;
            // Adding the defence lets about a hundredth of the full health through, so a boss
            // takes some 100 hits, or 25 seconds if it can be hit on each beat.
            enemy->Hit(enemy->HealthMax() / 100 + enemy->Defence());
        }
    }
    EXPECT_EQ(Mode().GetBossHealthPart(), 0);
    EXPECT_TRUE(Find("BossCrate"));
    EXPECT_FALSE(Find("Square"));
}

INSTANTIATE_TEST_SUITE_P(
    BossPhase, EveryBoss,
    testing::Values(R"("EnemyKey": "BossDuneStinger", "Behaviours": "Core/BossBehaviours/DuneStingerEnraged")",
                    R"("EnemyKey": "BossThornback")", R"("EnemyKey": "BossBroodmother")",
                    R"("EnemyKey": "BossOvermaw")", R"("EnemyKey": "BossGlacius")"));

// The first two actions of the cycle name guns that this boss does not have. They must be dropped
// with an error, while the wandering, the other enemies and the scenario carry on.
TEST_F(BossPhase, ABossThatLacksTheGunOfAnActionDropsItAndTheLevelGoesOn) {
    engine::Assets::Provide("Core/BossUnarmed", R"({"extends": "Core/BossThornback", "components": {
        "BossController": {"_cycle": [{"$type": "ShootCycleAction", "GunId": "x", "Duration": 1},
            {"$type": "DragCycleAction", "ShootWhileDashing": true, "GunId": "y"},
            {"$type": "WanderCycleAction", "Duration": 0.5}]}}})");
    Play(R"({"$type": "LevelScenario", "_requiredGoals": [{"_id": "Victory", "_uniqueId": "victory"}],
        "_root": {"$type": "Sequence", "Children": [
            {"$type": "SpawnBoss", "_fenceKey": "Fences/Square", "_enemyKey": "BossUnarmed"},
            {"$type": "SetGoalStatus", "_goal": "victory"}]}})");
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 3));
    const auto boss = Enemies().at(0).As<core::BossController>();
    const auto grub = SpawnEnemy("Grub", {3, 3});
    const Vector3 start = grub->Position();
    // Twelve beats make 3 seconds. With the gun actions dropped, a pass is little more than the
    // half second of wandering, so there is room for about six.
    for (int beat = 0; beat < 12; ++beat) {
        Advance(0.25);
        Hero().Heal(1e6f);
    }
    // Wandering comes last in the cycle. Stopping there means that both guns have been reported
    // for the current pass; stopping between them would leave their counts unequal.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(boss->CurrentState().As<core::boss::WanderState>()); }, 1));
    EXPECT_GE(boss->PassCount(), 3);
    for (const char* gun : {"x", "y"}) {
        EXPECT_EQ(TakeErrors(fmt::format("Can't find Gun with id {}", gun)), boss->PassCount())
            << gun << " is told once each time it comes up";
    }
    // The grub moved more than half a unit, so the rest of the level was not held up by the
    // errors.
    EXPECT_GT(engine::Length(grub->Position() - start), 0.5f);

    boss->InstantKill();
    grub->InstantKill();
    EXPECT_EQ(Outcome(), core::Core::Status::Won);
}

// The limit of 1.5 seconds cuts off a fight whose boss arrives at 1. The first check at 1.2 finds
// the boss, and by 1.7 the cancellation must have cleaned up.
TEST_F(BossPhase, CancelledInTheFightLeavesNoBossFenceOrPause) {
    PlayNodes(R"({"$type": "Inverse", "_target": {"$type": "TimeLimit", "_limit": 1.5,
        "_target": {"$type": "SpawnBoss", "_fenceKey": "Fences/Square", "_enemyKey": "BossDuneStinger"}}})");
    Advance(1.2);
    const auto boss = Enemies().at(0);
    const auto fence = Mode().Fence();
    Advance(0.5);
    EXPECT_TRUE(boss->IsDead());
    EXPECT_FALSE(fence || Mode().IsActive() || Director().Timer().IsPaused());
}

// The three values stand for leaving before the boss arrives, during the fight and just after its
// death. The value 3 is not played in full: it is capped at 1.5 and then selects the kill.
TEST_F(BossPhase, MayBeLeftAtAnyPoint) {
    for (const double seconds : {0.5, 1.5, 3.}) {
        PlayNodes(R"({"$type": "SpawnBoss", "_fenceKey": "Fences/Square", "_enemyKey": "BossDuneStinger"})");
        Advance(std::min(seconds, 1.5));
        if (seconds > 2) Enemies().at(0)->InstantKill();
        Advance(0.1);
        // The reference is taken before leaving, so that it can show afterwards that the fence
        // object is gone.
        const auto fence = Mode().Fence();
        LeaveLevel();
        EXPECT_FALSE(fence);
    }
}

TEST_F(BossPhase, TheFenceKeepsToItsLimitsClearsTheGroundHurtsAndHolds) {
    engine::Assets::Patch("Core/Fences/Square", R"({"components": {"FenceWithBoss": {"_damage": 20,
        "_cooldown": {"_cooldown": 0.4}}}})");
    Furnish(R"({"Flag": {"position": [20, 0], "components": {"LevelScenarioActor": {"_name": "Flag"},
            "BossArenaLimiter": {"_sides": ["Right"], "_rightOffset": 2}}},
        "Near": {"extends": "Core/Ground/Desert/Rock", "position": [16, 3]},
        "Far": {"extends": "Core/Ground/Desert/Rock", "position": [30, 0]}})");
    Play();
    const engine::Bounds borders = Raise("Core/Fences/Square", "Flag").Borders();
    // The flag stands at 20 and the right offset is 2, which puts the border at 22.
    EXPECT_EQ(borders.Max().x, 22.f);
    EXPECT_EQ(Hero().Position().x, borders.Min().x + 1);
    // The rock at 16 lies inside the borders and is cleared; the one at 30 lies outside and stays.
    EXPECT_TRUE(Find("Far") && !Find("Near"));

    PutHero({21.65f, 0});
    // With a cooldown of 0.4, hits fall at about 0 and 0.4, and the third would come at 0.8. So
    // 0.7 seconds give two hits, each of 20 less the defence.
    Advance(0.7);
    EXPECT_FLOAT_EQ(Wounds(), 2 * (20 - Hero().Defence()));
    // From beyond the fence the hero is brought back to 1 unit inside the border: 22 less 1 is 21.
    PutHero({24, 0});
    Advance(0.1);
    EXPECT_NEAR(Hero().Position().x, 21.f, 0.01f);
}

TEST_F(BossPhase, TheArenaLimiterEnabledLastCountsUntilItIsDisabled) {
    Furnish(R"({"Old": {"components": {"BossArenaLimiter": {}}},
        "New": {"active": false, "components": {"BossArenaLimiter": {}}}})");
    Play();
    SceneObject& old = Require("Old");
    SceneObject& young = *Level().LevelMap()->Node().Find("New");
    const auto limiter = [](const SceneObject& node) { return node.Get<core::BossArenaLimiter>(); };
    EXPECT_EQ(Mode().Limiter, limiter(old));

    // The new limiter is enabled before the old one is disabled. In this order a limiter that
    // cleared the slot without checking whose it is would wipe out its successor.
    young.SetActive(true);
    old.SetActive(false);
    EXPECT_EQ(Mode().Limiter, limiter(young)) << "a limiter that was replaced leaves its successor in place";
    young.SetActive(false);
    EXPECT_FALSE(Mode().Limiter);
    old.SetActive(true);
    EXPECT_EQ(Mode().Limiter, limiter(old));
}

// The actor is at -10 and the hero at 0, so the line stands at x -5. The locators take y 10, 0 and
// -10 in list order, whatever their places in the asset.
TEST_F(BossPhase, WithoutBordersTheBossesLineUpBetweenTheActorAndTheHero) {
    engine::Assets::Provide("Line", R"({"components": {"FenceWithBoss": {"_locatorsBoss": ["@A", "@B", "@C"]}},
        "children": {"A": {"position": [2, 0]}, "B": {"position": [0, 2]}, "C": {"position": [-2, 0]}}})");
    Furnish(R"({"Flag": {"position": [-10, 0], "components": {"LevelScenarioActor": {"_name": "Flag"}}}})");
    Play();
    for (float y = 10; const auto& locator : Raise("Line", "Flag").Locators()) {
        EXPECT_LT(engine::Length(locator->Position2D() - Vector2(-5, y)), 1e-3f);
        y -= 10;
    }
    // Without borders the hero is left where he stood.
    EXPECT_EQ(Hero().Position(), Vector3());
}

}  // namespace
