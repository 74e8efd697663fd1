/*
 * Follows the Titan from its call to its departure: the switch of players, its time, its blasts,
 * its aim and its weapons. Most tests patch the Titan, start the level, call the Titan and then
 * read the hero, the enemies or the rig. Patches come before `Start`, and an empty `_skills` list
 * keeps its weapons from disturbing a measurement. The parameterised suite at the end breaks off a
 * switch at chosen moments and looks for leftovers.
 */
#include "battle/camera/camera_follow.h"
#include "battle/managers/pause_manager.h"
#include "characters/titan_fixture.h"
#include "engine/animation/skeleton.h"
#include "engine/canvas/image.h"
#include "engine/physics/body.h"

namespace {

using core::PlayerMode;
using support::TitanTest;

TEST_F(TitanTest, APickupDropsItInAndTheHeroReturnsShieldedWhenHitsHaveUsedUpItsTime) {
    Start();
    // Kept here because `Level().Player()` gives the Titan once the switch is made.
    const auto hero = Level().Player();
    DropPickup();
    ASSERT_TRUE(AwaitMode(PlayerMode::Titan));
    // A reference of its own, since `Titan()` can no longer find it when the hero is the player
    // again.
    const Ref<core::TitanController> titan = Titan();
    EXPECT_TRUE(hero->Deactivated());
    EXPECT_TRUE(hero->Node().IsInside(titan->Node()));
    EXPECT_EQ(titan->ActorId(), "player");
    EXPECT_TRUE(Level().Camera()->IsEnabled());

    Advance(1);
    const float before = titan->TimeLeft();
    // Half of the 10 s is to be lost, hence `before - 5` below. The defence is added on top
    // because the hit is reduced by it.
    titan->Hit(titan->CalculateTimeDamage(0.5f, true) + titan->Defence());
    // Healing must not give back time, and the hit must not have touched the health.
    titan->Heal(1000);
    EXPECT_NEAR(titan->TimeLeft(), before - 5, 1e-3);
    EXPECT_EQ(titan->Health(), titan->HealthMax());
    Step(3);
    EXPECT_NEAR(Require("Gauge/Fill").Get<engine::Image>()->FillAmount(), titan->TimeLeft() / 10, 0.01);

    // A second pickup fills the time up again instead of calling another Titan; the huge hit then
    // uses it all up at once.
    DropPickup();
    ASSERT_TRUE(RunUntil([&] { return titan->TimeLeft() > 9.9f; }, 2));
    titan->Hit(1e6f);
    ASSERT_TRUE(AwaitMode(PlayerMode::Default));
    EXPECT_EQ(Level().Player(), hero);
    EXPECT_TRUE(hero->HasInvulnerability());
    EXPECT_EQ(hero->Health(), hero->HealthMax());
    // While it rode, the hero hung below the Titan's node. It must come out with no parent, scale,
    // or turn left over from there, at the place where the Titan stood.
    EXPECT_EQ(hero->Node().Parent(), nullptr);
    EXPECT_EQ(hero->Node().LocalScale(), Vector3(1.f));
    EXPECT_NEAR(engine::DeltaAngle(0, hero->Node().Angle()), 0, 0.01);
    EXPECT_EQ(hero->Position(), titan->Position());
    EXPECT_FALSE(titan->Node().IsActiveSelf());
}

TEST_F(TitanTest, AReviveUnderTheTitanHealsTheHeroButShieldsItOnlyOnItsReturn) {
    Start();
    const auto hero = Level().Player();
    hero->Hit(30.f);
    CallTitan();
    hero->Recover();
    EXPECT_EQ(hero->Health(), hero->HealthMax());
    // The heal works at once, but no shield may start to run while the hero is out of play.
    EXPECT_FALSE(hero->HasInvulnerability());
}

TEST_F(TitanTest, AHeroWhoseJumpTakesNoTimeStillTakesTheSeat) {
    // Start and end are equal, so the jump has a length of 0 and no moment lies inside it. The
    // seat must be taken all the same.
    engine::Assets::Patch("Core/Titan", R"({"children": {"Visual": {"components": {"TitanVisual":
        {"_playerJumpStart": 0.4, "_playerJumpEnd": 0.4}}}}})");
    Start();
    const Ref<SceneObject> hero = Hero().Node();
    CallTitan();
    ASSERT_TRUE(hero->Parent());
    EXPECT_EQ(hero->Parent()->Name(), "Seat");
    EXPECT_EQ(hero->LocalPosition(), Vector3(0.f));
}

TEST_F(TitanTest, APickupTakenDuringTheDepartureBringsItBack) {
    Start();
    CallTitan();
    // Spawned far away and moved to the hero only afterwards, so that the collection begins just
    // before the departure and ends during it.
    const auto pickup = Await(Level().FieldItemsManager().SpawnFieldItem(core::FiledItemType::Titan, {50, 50, 0}));
    pickup->Node().SetPosition(Hero().Position());
    pickup->StartCollect(Hero().Node()).Forget();
    DismissTitan();
    EXPECT_TRUE(AwaitMode(PlayerMode::Titan));
}

TEST_F(TitanTest, BothBlastsTakeTheLevelsFactorsFromTheFirstLandingOn) {
    // No push, so that the dummies are still within the radius of 5 for the second blast.
    PatchTitan(R"({"_skills": [], "_startAreaDamage": {"_baseDamage": 3, "_pushForce": 0, "_areaDamageRadius": 5},
                   "_timeoutAreaDamage": {"_baseDamage": 1, "_areaDamageRadius": 5}})");
    Start();
    // The first two stand about 3.6 from the origin and inside the radius, the third about 7.2 and
    // outside.
    const auto common = Dummy({2, 3}), boss = Dummy({2, -3}), far = Dummy({-4, 6});
    boss->Type = core::EnemyType::Boss;
    CallTitan();
    // The landing deals 3 * 2 = 6 to a common enemy and 3 * 0.5 = 1.5 to a boss. The departure
    // adds 1 * 2, which makes 8.
    EXPECT_FLOAT_EQ(Taken(common), 6);
    EXPECT_FLOAT_EQ(Taken(boss), 1.5f);
    DismissTitan();
    EXPECT_FLOAT_EQ(Taken(common), 8);
    EXPECT_EQ(Taken(far), 0);
}

TEST_F(TitanTest, OnlyABossHurtsItByTouch) {
    PatchTitan(R"({"_skills": []})");
    // With an empty cycle the boss has no attacks, so that its touch is all that can hurt.
    engine::Assets::Patch("Core/BossThornback", R"({"components": {"BossController": {"_cycle": []}}})");
    Start();
    CallTitan();
    std::vector<core::EnemyType> biters;
    Titan().AddOnHitListener(engine::Unowned([&](auto, Ref<core::CharacterControllerBase> dealer, float) {
        biters.push_back(dealer.As<core::EnemyControllerBase>()->Type);
    }));

    const auto chaser = SpawnEnemy("Grub", {0.5f, 0});
    // The chaser is given until its body takes on `MassWhenStay`, and then one second more in
    // which a bite would be recorded. As the boss comes later, a boss at the front of the list
    // proves that the Grub never bit.
    ASSERT_TRUE(RunUntil([&] { return chaser->Rigidbody()->Mass() == chaser->MassWhenStay(); }, 3));
    Advance(1);
    SpawnEnemy("BossThornback", {-1, 0});
    ASSERT_TRUE(RunUntil([&] { return !biters.empty(); }, 3));
    EXPECT_EQ(biters.front(), core::EnemyType::Boss);
}

TEST_F(TitanTest, ALevelUpWaitsUntilAWhileAfterItHasGone) {
    Start();
    CallTitan();
    Level().SkillManager().OnGemsCollected();
    Advance(1);
    DismissTitan();
    // The choice of skills must still be held back 1.1 s after the departure, and must come within
    // the next second.
    Advance(1.1);
    EXPECT_FALSE(Level().PauseManager().Paused());
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Find("SelectSkillUI")); }, 1));
}

TEST_F(TitanTest, ItLandsWhereThereIsRoom) {
    engine::Assets::Patch("Core/Titan", R"({"children": {"Visual": {"components": {"TitanVisual":
        {"_spawnOffset": [3, 0], "_spawnRadius": 1}}}}})");
    Start();
    CallTitan();
    // Kept because `Rig()` needs the Titan as the current player, and it is dismissed before the
    // rig is asked for a place.
    const Ref<core::TitanVisual> rig = Rig();
    DismissTitan();
    ClearObstacles();
    Hero().SetLookDirection(true);
    const auto wallAt = [&](float x) {
        // On a layer that `ClearObstacles` leaves alone.
        const auto wall = Spawn(R"({"layer": "Fence", "components": {"BoxCollider": {"_size": [1, 20]}}})");
        wall->SetPosition(Hero().Position() + Vector3(x, 0, 0));
    };
    const auto landing = [&] { return rig->GetSpawnPosition(Hero()).x - Hero().Position().x; };

    // The places are tried in turn: the offset, then its mirror image, then as far towards the
    // offset as there is room. The wall at 3 is 1 wide, so its near face is at 2.5, and a radius
    // of 1 leaves just under 1.5. With faces at 0.7 on both sides nothing fits, and the hero's own
    // place is used.
    EXPECT_NEAR(landing(), 3, 1e-3);
    wallAt(3);
    EXPECT_NEAR(landing(), -3, 1e-3);
    wallAt(-3);
    EXPECT_NEAR(landing(), 1.49, 0.02);
    wallAt(1.2f);
    wallAt(-1.2f);
    EXPECT_NEAR(landing(), 0, 1e-3);
}

TEST_F(TitanTest, TheRigFacesItsTargetAndWalksBackwardsAwayFromIt) {
    PatchTitan(R"({"_skills": [], "_duration": 60})");
    Start();
    for (int run = 0; run < 2; ++run) {  // the first run leaves the arms raised
        CallTitan();
        for (const Vector2& aim : {Vector2(5, -3), Vector2(-5, 1), Vector2(-2, 6)}) {
            Rig().SetTarget(Rig().Body().Position() + engine::ToVector3(aim));
            Advance(1.5);
            for (const SceneObject* arm : {&Rig().RightArm(), &Rig().LeftArm()}) {
                // Measured from each arm, not from the body, as the arms sit apart and need
                // different angles for one target.
                const Vector2 wanted = engine::ToVector2(Rig().Target()) - arm->Position2D();
                EXPECT_LT(engine::AngleBetween(Rig().BarrelDirection(*arm), wanted), 3) << aim.x << " in run " << run;
            }
        }
        if (run == 0) DismissTitan();
    }

    const engine::Playhead& walk = Rig().Node().GetInChildren<engine::Skeleton>()->Current(7);
    Steer({1, 0});
    for (const float side : {1.f, -1.f}) {
        // So far off that the walk hardly changes the direction to it.
        Rig().SetTarget(Hero().Position() + Vector3(100 * side, 0, 0));
        Step(10);
        const float before = walk.Time;
        Step(2);
        // Clip time is turned into degrees, so that a wrap of the loop counts as a small step:
        // from 0.98 to 0.02 of the clip is 14.4 degrees forward, not a jump back. With the target
        // behind, the time has to run backwards.
        EXPECT_GT(side * engine::DeltaAngle(360 * before / walk.Length(), 360 * walk.Time / walk.Length()), 1);
    }
}

TEST_F(TitanTest, BoneOffsetsBlendTheShortWayAndHoldBeyondTheirTable) {
    PatchTitan(R"({"_skills": [], "_duration": 60})");
    engine::Assets::Patch("Core/Titan", R"({"children": {"Visual": {
        "children": {"Probe": {"rotation": 90}},
        "components": {"TitanVisual": {"_angleOffsets": [{"Bone": "@Visual/Probe", "Offsets":
            [{"Angle": -40, "Offset": 30}, {"Angle": 0, "Offset": 350}, {"Angle": 40, "Offset": 10}]}]}}}}})");
    Start();
    CallTitan();
    // An aim of 20 lies halfway between 350 and 10 and gives 0, where a plain mean would give 180.
    // An aim of 150 is mirrored to 30, three quarters of the way, and gives 5. Aims of 80 and -60
    // are outside the table and keep its end values.
    for (const auto& [aim, offset] : {std::pair(20.f, 0.f), {150.f, 5.f}, {80.f, 10.f}, {-60.f, 30.f}}) {
        Rig().SetTarget(Rig().Body().Position() + engine::ToVector3(engine::Rotated({500, 0}, aim)));
        Advance(3);
        EXPECT_NEAR(engine::DeltaAngle(90, Require("Probe").LocalAngle()), offset, 0.1) << "aiming at " << aim;
    }
}

TEST_F(TitanTest, GunsTakeTurnsAndASalvoFiresEachLauncherOnlyWhenItIsAskedFor) {
    PatchTitan(R"({"_skills": []})");
    Start();
    CallTitan();
    const auto first = Rig().MachineGunShoot(), second = Rig().MachineGunShoot();
    EXPECT_TRUE(first[0] != second[0] && first[1] != second[1] && first[0] != first[1]);
    // The third shot uses the same muzzles as the first, so two sets alternate.
    EXPECT_EQ(Rig().MachineGunShoot(), first);

    const int launchers = Titan().GetShootPositionsCount(core::SkillId::TitanHomingMissile);
    const auto flashing = [&] {
        int count = 0;
        for (int i = 0; i < launchers; ++i) {
            count += Titan().GetShootPosition(core::SkillId::TitanHomingMissile, i)->Find("Flash")->IsActiveSelf();
        }
        return count;
    };
    int fired = 0;
    // The salvo is lazy: each turn of the loop fires one more launcher. No time passes in between,
    // so the earlier flashes are still lit and the count grows by one.
    for ([[maybe_unused]] const auto muzzle : Rig().RocketLauncherShoot()) EXPECT_EQ(flashing(), ++fired);
    EXPECT_EQ(fired, launchers);
    Advance(2);
    EXPECT_EQ(flashing(), 0);
}

/// The seconds after which a switch is cut short: in the slow-down, the drop, the landing, the jump and the ejection.
class TitanSwitchTest : public TitanTest, public testing::WithParamInterface<std::tuple<PlayerMode, double>> {
protected:
    void BeginSwitch() {
        const auto [mode, seconds] = GetParam();
        Start();
        // Targets for the missiles, so that a departure can be cut short with some of them under
        // way.
        for (const float y : {-4.f, 5.f}) Dummy({0, y});
        if (mode == PlayerMode::Default) {
            CallTitan();
            Advance(2.2);  // missiles are in the air
        }
        // Not awaited, so that `Advance` can stop in the middle of the switch; with 0 seconds it
        // has only just begun.
        Level().SwitchPlayerMode(mode).Forget();
        Advance(seconds);
    }
};

TEST_P(TitanSwitchTest, LeavingOrWinningLeavesNothingBehind) {
    BeginSwitch();
    LeaveLevel();
    // A switch may slow the clock, and leaving must set it back, or the next level would run
    // slowly.
    EXPECT_EQ(Clock::TimeScale(), 1);

    BeginSwitch();
    Level().GameFinishedPlayerWin();
    // Winning does not cancel the switch: it still reaches its mode and gives up its lock.
    ASSERT_TRUE(AwaitMode(std::get<PlayerMode>(GetParam())));
    EXPECT_EQ(Level().GameStatus(), core::Core::Status::Won);
    EXPECT_TRUE(Level().PauseManager().Paused());
    LeaveLevel();
    Advance(2);
    EXPECT_TRUE(engine::Scene::FindAll<core::PlayerController>().empty());
}

// `Combine` is used with a single mode to get the tuple the fixture asks for, which makes one case
// for each moment.
INSTANTIATE_TEST_SUITE_P(Arriving, TitanSwitchTest,
                         testing::Combine(testing::Values(PlayerMode::Titan),
                                          testing::Values(0, 0.12, 0.6, 1.05, 1.6, 2.1)));
INSTANTIATE_TEST_SUITE_P(Departing, TitanSwitchTest,
                         testing::Combine(testing::Values(PlayerMode::Default), testing::Values(0, 0.4, 0.8, 1.2)));

}  // namespace
