/*
 * Drives bosses through their action cycles and checks the states they pass, the harm they do and
 * what they leave behind. SpawnBoss builds a boss around a cycle written as JSON; the tests then
 * run time until it reaches a state and compare positions, health and effects on show. BossFight
 * instead lets ready-made bosses play whole fights through BossModeManager. States follow one
 * another as time runs, so waits have to be written in the order in which the boss gets there.
 */
#include <typeindex>

#include "battle/boss/boss_mode_manager.h"
#include "battle/boss/fence_with_boss.h"
#include "battle/items/boss_crate_field_item.h"
#include "battle/managers/enemies_manager.h"
#include "character_fixture.h"
#include "characters/base/fx/aim_line_fx.h"
#include "characters/boss/basic_states.h"
#include "characters/boss/drag_states.h"
#include "characters/boss/jump_state.h"
#include "characters/boss/minion_spawner.h"
#include "characters/boss/minions_states.h"
#include "characters/boss/select_next_action_state.h"
#include "characters/enemies/weapons/enemy_bullet_straight.h"
#include "characters/titan/titan_controller.h"
#include "engine/assets/load_asset.h"
#include "engine/physics/collider.h"

using namespace core;
using namespace core::boss;

namespace {

constexpr const char* Charge = R"({"$type": "DragCycleAction", "FindDragDirectionStateDurationMin": 0.3,
    "FindDragDirectionStateDurationMax": 0.3, "LetPlayerEscapeDragStateDuration": 0.3, "DragSpeedFactor": 10,
    "DragDuration": 1, "AfterDragStayDuration": 1, "ShootWhileDashing": true, "GunId": "Wake"})";
constexpr const char* Jump = R"({"$type": "JumpCycleAction", "PushForce": 0})";
constexpr const char* SuperJump = R"({"$type": "JumpCycleAction", "JumpMode": "SuperJump", "PushForce": 0})";

// Bosses made to order, each with the cycle a test needs. The constructor first waits out the
// hero's invulnerability, as hits before that would not show in Lost().
class Boss : public CharacterTest {
protected:
    Boss() {
        EXPECT_TRUE(RunUntil([] { return !Hero().HasInvulnerability(); }));
    }

    /// A boss with 100 health, contact damage 10 and a top speed of 1, four units above the hero.
    Ref<BossController> SpawnBoss(std::string_view actions, std::string_view splitEnemy = "") {
        // A new id for each boss lets several with different cycles stand in one level without
        // replacing each other's asset.
        const std::string id = fmt::format("Boss{}", ++_bosses);
        engine::Assets::Provide("Core/" + id, fmt::format(R"({{"extends": "Core/BossThornback", "components": {{
            "BossController": {{"_healthMaxBase": 100, "_speed": 60, "_forceFieldDamageBase": 10,
                "_splitEnemy": "{}", "_cycle": [{}]}}}}}})",
                                                          splitEnemy, actions));
        return SpawnEnemy(id, {0, 4}).As<BossController>();
    }

    // Looks at the current state while time runs. A state that has already passed is missed, so
    // successive calls must follow the boss's order.
    template <class State>
    bool Reaches(const Ref<BossController>& boss, double seconds = 8) {
        return RunUntil([&] { return static_cast<bool>(boss->CurrentState().As<State>()); }, seconds);
    }

    static float Lost() { return Hero().HealthMax() - Hero().Health(); }

private:
    int _bosses = 0;
};

TEST_F(Boss, ConditionsRepetitionsAndOverridesDecideTheOrderOfActions) {
    const auto boss = SpawnBoss(R"(
        {"$type": "JumpCycleAction", "_conditions": [
            {"$type": "HealthCycleCondition", "_operator": "LessOrEquals", "_health": 50}]},
        {"$type": "WanderCycleAction", "Duration": 0.3, "_minAttempt": 2, "_maxAttempt": 2},
        {"$type": "RandomCycleAction", "_variants": [
            {"$type": "JumpCycleAction", "_conditions": [{"$type": "DistanceToTargetCycleCondition", "_distance": 50}]},
            {"$type": "WalkToPlayerCycleAction", "Duration": 0.3}]})");
    engine::Assets::Provide("Rest", R"({"$type": "BossBehaviours", "_cycle": [{"$type": "IdleCycleAction"}]})");
    // At full health the jump's condition fails, so the boss starts with its two wanders. The
    // random action then has to walk, since the condition on its jump fails too.
    ASSERT_TRUE(Reaches<WanderState>(boss, 0.3));
    const auto first = boss->CurrentState();
    // The override ends the running wander at once, but the second wander and the walk were
    // already queued and still come before the new cycle's idling.
    boss->OverrideCycle(engine::LoadAsset<BossBehaviours>("Rest"));
    EXPECT_TRUE(boss->CurrentState() != first && boss->CurrentState().As<WanderState>()) << "the queue is kept";
    ASSERT_TRUE(Reaches<WalkToPlayerState>(boss, 0.5));
    ASSERT_TRUE(Reaches<IdleState>(boss, 0.5));
    ASSERT_TRUE(Reaches<SelectNextActionState>(boss, 1.1));
    EXPECT_FALSE(Reaches<IdleState>(boss, 2.5)) << "idling has a cooldown";

    // The jump's limit is 50 and the condition has to hold at 50.4 as well. Clearing the override
    // brings back the boss's own cycle, where the jump comes first.
    boss->SetHealth(50.4f);
    boss->OverrideCycle(nullptr);
    EXPECT_TRUE(Reaches<JumpState>(boss, 1.5));
}

// A random action without variants and an idle of no length give the boss nothing to play. It has
// to stay in the selecting state and still come nearer, from 4 units to under 3.5, instead of
// hanging or standing still.
TEST_F(Boss, ACycleWithNothingToDoLeavesItWalking) {
    const auto boss = SpawnBoss(R"({"$type": "RandomCycleAction"}, {"$type": "IdleCycleAction", "Duration": 0})");
    Advance(1.5);
    EXPECT_TRUE(boss->CurrentState().As<SelectNextActionState>());
    EXPECT_LT(DistanceToHero(*boss), 3.5f);
}

TEST_F(Boss, AChargeGoesWhereItsLineStoppedAndShootsToTheSides) {
    const auto boss = SpawnBoss(Charge);
    ASSERT_TRUE(Reaches<LetPlayerEscapeDragState>(boss));
    EXPECT_EQ(Showing<AimLineFx>().size(), 1u);
    // The line is fixed by now, so moving the hero 8 units aside must not bend the charge. It runs
    // straight down through the old spot and ends more than 2 units beyond it.
    const Vector3 locked = Hero().Position();
    Hero().SetPosition(locked + Vector3(8, 0, 0));
    ASSERT_TRUE(Reaches<AfterDragState>(boss));
    EXPECT_NEAR(boss->Position().x, locked.x, 0.05);
    EXPECT_LT(boss->Position().y, locked.y - 2);
    EXPECT_TRUE(Showing<AimLineFx>().empty());
    ASSERT_GT(Showing<EnemyBulletStraight>().size(), 2u);
    // The charge runs vertically, so bullets to the sides point along x, either way.
    for (const auto& bullet : Showing<EnemyBulletStraight>()) EXPECT_NEAR(std::abs(bullet->Node().Up().x), 1, 0.01);
}

TEST_F(Boss, AChargeShootsNoMoreOnceItHasTouchedTheFence) {
    const auto boss = SpawnBoss(Charge);
    ASSERT_TRUE(Reaches<DragState>(boss));
    // The box is 20 wide and lies across the charge, 1.6 units below the boss, so it is touched
    // soon after the start. The bullets then stay at 2, where an open charge fires more.
    Spawn(R"({"layer": "Fence", "scale": [20, 1], "components": {"BoxCollider": {}}})")
        ->SetPosition(boss->Position() + Vector3(0, -1.6f, 0));
    ASSERT_TRUE(Reaches<AfterDragState>(boss));
    EXPECT_EQ(Showing<EnemyBulletStraight>().size(), 2u);
}

TEST_F(Boss, CyclesThatWouldStallItAreFoundFaulty) {
    const auto boss = SpawnBoss(Charge);
    int count = 0;
    for (const char* action :
         {R"({"$type": "DragShootCycleAction"})", R"({"$type": "ShootCycleAction", "GunId": "Unknown", "Duration": 1})",
          R"({"$type": "DragCycleAction", "ShootWhileDashing": true, "GunId": "Ring"})"}) {
        const std::string key = fmt::format("Cycle{}", ++count);
        // Each faulty action sits in a random action beside a sound charge. One fault in all means
        // that variants are searched too and that the charge is not blamed.
        engine::Assets::Provide(key, fmt::format(R"({{"$type": "BossBehaviours", "_cycle": [
            {{"$type": "RandomCycleAction", "_variants": [{}, {}]}}]}})",
                                                 Charge, action));
        EXPECT_EQ(boss->CycleFaults(engine::LoadAsset<BossBehaviours>(key)->Cycle()).size(), 1u) << action;
    }
}

TEST_F(Boss, AChargeHomesInOnTheTitanAndEndsInARam) {
    Await(Level().SwitchPlayerMode(PlayerMode::Titan));
    const auto boss = SpawnBoss(Charge);
    boss->OverrideHealth(1'000'000);
    ASSERT_TRUE(Reaches<DragState>(boss));
    // Moved after the charge has begun, unlike in the hero's test, so the boss has to turn to the
    // right to reach the titan.
    Hero().SetPosition(boss->Position() + Vector3(4, 0, 0));
    const Vector3 stood = Hero().Position();
    const auto titan = Level().Player().As<TitanController>();
    const float timeLeft = titan->TimeLeft();
    // A charge may last 1 second. Ending within 0.8 shows that the ram stopped it, not the clock.
    ASSERT_TRUE(Reaches<AfterDragState>(boss, 0.8));
    // The ram costs the titan time, here more than 30 percent of what was left, and then pushes it
    // on to the right, away from the boss.
    EXPECT_LT(titan->TimeLeft(), timeLeft * 0.7f);
    Advance(0.3);
    EXPECT_GT(Hero().Position().x, stood.x + 0.5f);
}

TEST_F(Boss, BothJumpsHurtOnceWhereTheMarkWas) {
    for (const char* jump : {Jump, SuperJump}) {
        for (const bool dodges : {false, true}) {
            // Lost() counts from full health, so what the last round took has to be healed first.
            Hero().Heal(1000);
            const auto boss = SpawnBoss(jump);
            ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Find("DangerZoneIndicator")); }));
            const Vector3 mark = Require("DangerZoneIndicator").Position();
            EXPECT_LT(engine::Length(mark - Hero().Position()), 0.01f);
            // The hero moves after the mark is set. At 2.2 units the landing still hits and at 2.4
            // it misses, so its reach lies between the two.
            Hero().SetPosition(mark + Vector3(dodges ? 2.4f : 2.2f, 0, 0));
            // The collider is off while the boss is in the air. Waiting for off and then on again
            // finds the moment of landing.
            ASSERT_TRUE(RunUntil([&] { return !boss->Collider()->IsEnabled(); }));
            ASSERT_TRUE(RunUntil([&] { return boss->Collider()->IsEnabled(); }));
            EXPECT_LT(engine::Length(boss->Position() - mark), 0.01f);
            EXPECT_EQ(Lost(), dodges ? 0.f : 30.f - Hero().Defence());
            // Takes this boss out of play so that it can't jump or hurt the hero during the next
            // round.
            boss->Node().SetActive(false);
        }
    }
}

TEST_F(Boss, KilledInTheSkyItDropsItsCrateWhereItTookOff) {
    const auto boss = SpawnBoss(SuperJump);
    const Vector3 takeOff = boss->Position();
    // More than 1000 units away means that the boss is up in the sky, from where a crate dropped
    // on the spot could not be reached.
    ASSERT_TRUE(RunUntil([&] { return DistanceToHero(*boss) > 1000; }));
    boss->Hit(1000);
    ASSERT_TRUE(RunUntil([] { return !Showing<BossCrateFieldItem>().empty(); }, 2));
    EXPECT_LT(engine::Length(Showing<BossCrateFieldItem>()[0]->Node().Position() - takeOff), 1.5f);
}

TEST_F(Boss, SplitInTheSkyItSharesItsHealthOnTheGroundAndDiesWithItsLastCopy) {
    const auto boss = SpawnBoss(SuperJump, "Grub");
    bool died = false;
    boss->OnDeath.Add(engine::Unowned([&died] { died = true; }));
    ASSERT_TRUE(RunUntil([&] { return DistanceToHero(*boss) > 1000; }));
    // This leaves 31 of 100 health and the boss stays whole. The next point brings it to 30, where
    // it splits into three copies of 10 each.
    boss->Hit(69);
    EXPECT_TRUE(boss->IsActiveAndEnabled());
    boss->Hit(1);

    const auto copies = Level().EnemiesManager().GetEnemies();
    ASSERT_EQ(copies.size(), 3u);
    for (const auto& copy : copies) {
        // Checked before each kill, so the original's death may be reported after the third copy
        // is gone and no sooner.
        EXPECT_FALSE(died);
        EXPECT_EQ(copy->Health(), 10);
        EXPECT_LT(DistanceToHero(*copy), 6);
        copy->InstantKill();
        Step(2);
    }
    EXPECT_TRUE(died);
    EXPECT_EQ(Showing<BossCrateFieldItem>().size(), 1u);
}

TEST_F(Boss, MinionsHatchFromTheirMarkersAndOutliveIt) {
    const auto boss = SpawnBoss(R"({"$type": "MinionsCycleAction", "SpawnerPrefab": "Core/Enemies/MinionSpawner",
        "EnemyType": "Grub", "MinionsCount": 3, "SpawnDelay": 0.2, "WarningDuration": 1})");
    // Three spawners 0.2 seconds apart are all out within 1 second, while the first still shows
    // its warning. Nothing has hatched by then, so the boss dies before its minions exist.
    ASSERT_TRUE(RunUntil([] { return Showing<MinionSpawner>().size() == 3; }, 1));
    EXPECT_EQ(Level().EnemiesManager().GetCountOfEnemyType("Grub"), 0);
    boss->InstantKill();
    Advance(1.1);
    EXPECT_EQ(Level().EnemiesManager().GetCountOfEnemyType("Grub"), 3);
    EXPECT_TRUE(Showing<MinionSpawner>().empty());
}

TEST_F(Boss, LeavingInTheMiddleOfEveryActionLeavesNothingRunning) {
    // The count to compare with is taken without a level and after 2 seconds for tasks to run out.
    // The end of the test waits just as long.
    LeaveLevel();
    Advance(2);
    const std::size_t tasks = engine::Scheduler::LiveTaskCount();
    StartLevel({.Armed = false});
    SpawnBoss(Charge);
    SpawnBoss(SuperJump);
    SpawnBoss(R"({"$type": "ShootCycleAction", "GunId": "Pods", "Duration": 5})");
    SpawnBoss(R"({"$type": "ShootCycleAction", "GunId": "Ring", "Duration": 5})");
    SpawnBoss(R"({"$type": "MinionsCycleAction", "SpawnerPrefab": "Core/Enemies/MinionSpawner", "EnemyType": "Grub",
        "MinionsCount": 3, "WarningDuration": 0.8})");
    // The hit leaves 20 health, below the 30 at which a boss splits, so leaving also meets a split
    // in progress or just done.
    SpawnBoss(Jump, "Broodling")->Hit(80);
    SpawnEnemy("Bloater", {3, 0})->InstantKill();
    // At 0.6 seconds the shooting, which lasts 5, and the minions' warning of 0.8 are both still
    // under way.
    Advance(0.6);
    LeaveLevel();
    Advance(2);
    EXPECT_EQ(engine::Scheduler::LiveTaskCount(), tasks);
    EXPECT_TRUE(Showing<EnemyBulletBase>().empty());
}

// One whole fight for each boss id given as the parameter, from its spawning to the end of the
// phase.
class BossFight : public CharacterTest, public testing::WithParamInterface<const char*> {};

TEST_P(BossFight, PlaysItsCycleBehindTheFenceAndDropsItsCrate) {
    BossModeManager& mode = Level().BossModeManager();
    const Task<> phase = mode.Spawn("player", "Core/Fences/Square", {{.EnemyId = GetParam()}}, {});
    ASSERT_TRUE(RunUntil([] { return !Showing<BossController>().empty(); }));
    const auto boss = Showing<BossController>()[0];
    boss->SetHealth(boss->HealthMax() * 0.4f);  // low enough for its late actions

    std::set<std::type_index> states;
    // Runs at each poll: it keeps the hero alive, notes the state's type and ends the wait at the
    // third pass through the cycle. Taking typeid of the referenced object gives the state's
    // actual class, not that of the base.
    const auto playsOn = [&] {
        Hero().Heal(1000);
        const BossController::State& state = *boss->CurrentState();
        states.insert(typeid(state));
        return boss->PassCount() == 3;
    };
    ASSERT_TRUE(RunUntil(playsOn, 120)) << "the cycle has stalled";
    EXPECT_TRUE(states.contains(typeid(ShootState)));
    EXPECT_TRUE(states.contains(typeid(DragState)) || states.contains(typeid(JumpState)));
    const engine::Bounds arena = mode.Fence()->MinionsSpawnArea();
    // Inside the arena the closest point is the boss's own position and the distance is 0. Outside
    // it, up to 1.5 units are allowed.
    EXPECT_LT(engine::Length(arena.ClosestPoint(boss->Position()) - boss->Position()), 1.5f);

    // The sign is taken for each axis, so a boss to the upper right of the centre puts the hero 4
    // units to the left and 4 below it.
    Hero().SetPosition(arena.Center + glm::sign(arena.Center - boss->Position()) * 4.f);  // clear of the loot
    boss->Hit(boss->Health() - 10);                                                       // one that can split does so
    // Kills whatever bosses are now in play, be it the one left with 10 health or its copies.
    // Either way a single crate may drop.
    for (const auto& copy : Showing<BossController>()) copy->Hit(1e6f);
    EXPECT_TRUE(RunUntil([] { return Showing<BossCrateFieldItem>().size() == 1; }, 2));
    // The comma heals the hero at each poll and returns just whether the phase is done.
    EXPECT_TRUE(RunUntil([&] { return Hero().Heal(1000), phase.IsDone(); }, 10));
    EXPECT_FALSE(mode.Fence());
}

// The ids also serve as test names, so they must be unique and hold nothing but letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(All, BossFight,
                         testing::Values("BossDuneStinger", "BossThornback", "BossBroodmother", "BossOvermaw",
                                         "BossGlacius"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
