/*
 * Checks how enemies are brought onto the field by waves and by a steady density, where they are
 * placed, and how their stats are scaled. Waves and density go through SpawnManager and are
 * watched by counting the living in EnemiesManager after some game time. Deaths matter to both,
 * since they free room under the cap and make density refill. Shapes are loaded from JSON given as
 * assets, while the difficulty arithmetic is tested without a level.
 */
#include "battle/managers/enemies_manager.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "battle/spawning/spawn_manager.h"
#include "battle/spawning/spawn_shape_base.h"
#include "battle/utils/level_helper.h"
#include "engine/assets/load_asset.h"
#include "support/battle_test.h"

namespace core {
namespace {

class SpawningTest : public support::BattleTest {
protected:
    explicit SpawningTest(support::HarnessOptions options = {}) : TestOn(std::move(options)) {}

    void SetUp() override {
        // The cap has to be in place before the level starts. The hero is unarmed so that the
        // counts change only through the tests.
        engine::Assets::Patch("Core/Constants", R"({"MaxEnemiesCount": 30})");
        StartLevel({.Armed = false});
    }

    std::shared_ptr<SpawnShapeBase> Shape(std::string_view json) {
        // A fresh key for each shape keeps a later one from meeting an asset already loaded under
        // the same name.
        const std::string key = fmt::format("Shape{}", ++_shapes);
        engine::Assets::Provide(key, json);
        return engine::LoadAsset<SpawnShapeBase>(key);
    }
    /// Too far away to reach the hero during a test.
    EnemySpawnData Ring() { return {TeleportMode::None, Shape(R"({"$type": "SpawnShapeCircle", "_radius": 40})")}; }
    static int Alive() { return Level().EnemiesManager().EnemiesCount(); }
    static int Alive(const std::string& id) { return Level().EnemiesManager().GetCountOfEnemyType(id); }

    int _shapes = 0;
};

TEST_F(SpawningTest, WaveComesInBurstsAndTellsWhenItIsOutAndWhenItIsDead) {
    std::string log;
    const Guard listener = events::GlobalEventManager::Listen<events::SpawnWaveCompleteEvent>(
        [&](const auto& wave) { log += fmt::format("{} {} ", wave.Count, wave.EnemyId); });
    // A wave comes in bursts of ten, here half a second apart: 10 at once, 20 after 0.5 and 25
    // after 1 second.
    Level().SpawnManager().SpawnWave("Grub", 25, 0.5f, Ring(), engine::Unowned([&] { log += "out "; }),
                                     engine::Unowned([&] { log += "dead"; }));
    Advance(0.25);
    EXPECT_EQ(Alive(), 10);
    Advance(0.5);
    EXPECT_EQ(Alive(), 20);
    EXPECT_EQ(log, "");
    Advance(1.5);
    EXPECT_EQ(Alive(), 25);

    auto enemies = Level().EnemiesManager().GetEnemies();
    // One enemy is left alive, so the wave is fully out but not yet dead. Its death must bring the
    // second callback.
    for (const auto& enemy : enemies | std::views::drop(1)) enemy->InstantKill();
    EXPECT_EQ(log, "25 Grub out ");
    LevelHelper::InstantKillEnemies();
    EXPECT_EQ(log, "25 Grub out dead");
    EXPECT_EQ(Level().EnemiesManager().EnemiesKilled(), 25);
    // Killed enemies are still counted for a while after they die, so the count is given time to
    // reach zero.
    EXPECT_TRUE(RunUntil([] { return Alive() == 0; }, 3));
}

TEST_F(SpawningTest, WavesWaitOnlyAboveTheCap) {
    Level().SpawnManager().SpawnWave("Grub", 60, 0.f, Ring());
    Advance(0.5);
    // The cap is 30, but a burst may begin as long as the count is not above it. At exactly 30 a
    // fourth burst of ten still comes, and the remaining 20 wait.
    EXPECT_EQ(Alive(), 40);
    LevelHelper::InstantKillEnemies();
    EXPECT_TRUE(RunUntil([] { return Alive() == 20; }, 3));
}

TEST_F(SpawningTest, WaveWithNoFreePlaceIsTriedAgainLater) {
    // A radius of 99 covers the whole ring at 40. The wave is not lost: its three enemies come
    // once the blocker has gone.
    const auto blocker = Spawn(
        R"({"layer": "EnemySpawnBlocker", "components": {"CircleCollider": {"_radius": 99, "_isTrigger": true}}})");
    Level().SpawnManager().SpawnWave("Grub", 3, 0.1f, Ring());
    Advance(0.5);
    EXPECT_EQ(Alive(), 0);
    blocker->Destroy();
    Advance(0.5);
    EXPECT_EQ(Alive(), 3);
}

TEST_F(SpawningTest, DensityTopsEachKindUpToItsTarget) {
    SpawnManager& spawner = Level().SpawnManager();
    spawner.ChangeParams(0.05f, {{"Grub", 4}, {"Beetle", 0}}, false);
    Advance(0.6);
    EXPECT_EQ(Alive("Grub"), 4);
    EXPECT_EQ(Alive(), 4);

    // Adding keeps the target of 4 Grubs and changes Beetles from 0 to 2. The later call without
    // adding drops the Grubs altogether.
    spawner.ChangeParams(0.05f, {{"Beetle", 2}}, true);
    // Clearing the field shows what is refilled, free of enemies left from the earlier targets.
    LevelHelper::InstantKillEnemies();
    Advance(1.5);
    EXPECT_EQ(std::pair(Alive("Grub"), Alive("Beetle")), std::pair(4, 2));

    spawner.ChangeParams(0.05f, {{"Beetle", 1}}, false);
    LevelHelper::InstantKillEnemies();
    Advance(1.5);
    EXPECT_EQ(std::pair(Alive("Grub"), Alive("Beetle")), std::pair(0, 1));
}

TEST_F(SpawningTest, LineFillsRowsFromTheMiddleAndBakingFollowsTheHero) {
    Hero().SetPosition({0, 0, 0});
    const EnemySpawnData line(TeleportMode::None,
                              Shape(R"({"$type": "SpawnShapeLine", "_distance": 10, "_angle": 90})"));
    // At 90 degrees the line stands 10 to the left. Places alternate around the middle, 0.5 apart,
    // and after six the seventh opens a new row 0.5 further out.
    const Vector2 expected[]{{-10, -0.25f}, {-10, 0.25f}, {-10, -0.75f},   {-10, 0.75f},
                             {-10, -1.25f}, {-10, 1.25f}, {-10.5f, -0.25f}};
    for (int index = 0; const Vector2& place : expected) {
        EXPECT_LT(engine::Length(engine::ToVector2(line.GetSpawnPosition(index)) - place), 1e-4f) << index;
        ++index;
    }
    EXPECT_NEAR(line.GetInitialDirection({}).x, 10.f, 1e-4f);

    Hero().SetPosition({100, 0, 0});
    // Baked for index 0, the data answers with that place even when asked for index 6, which would
    // be at -10.5, and the hero's 100 is not added. The unbaked line gives 100 - 10 = 90.
    EXPECT_NEAR(line.Bake(0).GetSpawnPosition(6).x, -10.f, 1e-4f);
    EXPECT_NEAR(line.GetSpawnPosition(0).x, 90.f, 1e-4f);
}

/// Frames that each hold several fixed steps, as a slow device has them.
class SlowFramesSpawningTest : public SpawningTest {
protected:
    SlowFramesSpawningTest() : SpawningTest({.FrameSeconds = 0.1}) {}
};

TEST_F(SlowFramesSpawningTest, SpawningRunsOnceAFrameHoweverManyStepsTheFrameHas) {
    Level().SpawnManager().SpawnWave("Grub", 100, 0.f, Ring());
    // With no interval a burst of ten comes every frame, not every fixed step. Three frames end at
    // 30, so the cap does not interfere.
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(Level().EnemiesManager().EnemiesCount(), 10 * frame);
    }
}

TEST(EnemyDifficulty, LevelAndScenarioFactorsMultiplyWhileScenarioChangesMergeOrReplace) {
    using enum EnemyStatType;
    EnemyDifficultyManager difficulty({{HealthMax, 2.f}, {Attack, 1.25f}});
    // Level and scenario factors multiply: 100 * 2 * 1.5 = 300 for A. B has no health factor of
    // its own and gets 200, and an attack of 11 * 1.25 = 13.75 is cut to 13.
    difficulty.EnemyDifficultyChanged({{"A", {{HealthMax, 1.5f}, {Defence, 3.f}}}, {"B", {{Defence, 2.f}}}}, false);
    EXPECT_EQ(difficulty.CalculateMaxHealth("A", 100), 300);
    EXPECT_EQ(difficulty.CalculateMaxHealth("B", 100), 200);
    EXPECT_EQ(difficulty.CalculateAttack("C", 11), 13);

    // Merging replaces the health factor, 100 * 2 * 4 = 800, and keeps the defence factor of 3.
    // The call below without merging forgets all earlier factors, including those of B, which it
    // does not mention.
    difficulty.EnemyDifficultyChanged({{"A", {{HealthMax, 4.f}}}}, true);
    EXPECT_EQ(difficulty.CalculateMaxHealth("A", 100), 800);
    EXPECT_EQ(difficulty.CalculateDefence("A", 10), 30);

    difficulty.EnemyDifficultyChanged({{"A", {{HealthMax, 4.f}}}}, false);
    EXPECT_EQ(difficulty.CalculateDefence("A", 10), 10);
    EXPECT_EQ(difficulty.CalculateDefence("B", 10), 10);
}

}  // namespace
}  // namespace core
