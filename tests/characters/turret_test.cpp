/*
 * Puts turrets into a level, wakes them by the hero's presence or directly, and checks whom they
 * hurt, by how much and when. The constructor patches damages to round numbers, `StartWith` places
 * one turret, and `NextHitOn` runs the level until a given enemy loses health. Expected losses
 * follow from those numbers, so a change to the patches changes them too. Tests with two turrets
 * write their own level instead and look the turrets up by name.
 */
#include "ally_fixture.h"
#include "characters/allies/rocket_launcher_turret_controller.h"
#include "characters/allies/turning_turret_controller.h"
#include "characters/base/fx/moving_to_target.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "scenarios/scene/circle_progress_bar.h"
#include "skills/turret/turret_laser_skill.h"
#include "skills/turret/turret_laser_view.h"
#include "skills/turret/turret_pistol_bullet.h"

namespace {

using core::TurretController;

class TurretTest : public AllyTest {
protected:
    // Bullets and missiles deal 10. A laser tick deals 100 times a factor that climbs from 0.1 to
    // 1 in 2 s, so 10 when cool and 100 when hot. The patches are in place before a test loads its
    // level.
    TurretTest() {
        using engine::Assets;
        Assets::Patch("Skills/TurretPistol/Level1",
                      R"({"components": {"TurretPistolSkill": {"_damageConfig": {"_baseDamage": 10}}}})");
        Assets::Patch("Skills/TurretLasers/Level1", R"({"components": {"TurretLaserSkill": {
            "_damageConfig": {"_baseDamage": 100}, "_damageTimeMultiplier": [0.1, 1], "_timeMultiplierDuration": 2}}})");
        Assets::Patch("Skills/TurretHomingMissile/Level1",
                      R"({"components": {"TurretHomingMissileSkill": {"_damageConfig": {"_baseDamage": 10}}}})");
    }

    /// Places the turret at (0, 4), where the hero is outside its zone.
    void StartWith(std::string_view kind, std::string_view fields = "") {
        // Gun and laser share one controller. `fields` goes into its braces as it is, so it must
        // be a list of JSON members without braces, and may be empty.
        const auto controller = kind == "Rockets" ? "RocketLauncherTurretController" : "TurningTurretController";
        Start(fmt::format(R"("Turret": {{"extends": "Core/Turrets/{}", "position": [0, 4],
                             "components": {{"{}": {{{}}}}}}})",
                          kind, controller, fields));
    }

    template <class T = TurretController>
    static T& Turret() {
        // Gives the first one found, and `at` throws if there is none. With several turrets in the
        // level, look them up by name.
        return *engine::Scene::FindAll<T>().at(0);
    }

    static engine::Playhead& Track(int track) {
        return Turret().Node().GetInChildren<engine::Skeleton>()->Current(track);
    }

    static bool IsBeamOn() {
        const auto beam = Turret().Node().GetInChildren<core::TurretLaserView>();
        // The view may be missing altogether, which counts as off.
        return beam && beam->IsVisible();
    }

    /// A laser that fires at a shield in front of a tough enemy, and then waits 3 s to fire again.
    std::pair<Enemy, Enemy> StartSlowLaserAtAShield() {
        engine::Assets::Patch("Skills/TurretLasers/Level1",
                              R"({"components": {"TurretLaserSkill": {"_reloadCooldown": {"_cooldown": 3}}}})");
        StartWith("Laser");
        // The shield's 5000 must stay below the default health of the enemy behind it, or the
        // laser would aim at the shield itself.
        return {Target({3, 4}, 5000), Target({6, 4})};
    }

    /// Runs until the enemy is hurt, and gives by how much.
    float NextHitOn(const Enemy& enemy) {
        // All the health lost in the step of the first hit is counted. If no hit comes within 6 s,
        // the expectation fails and the result is 0.
        const float before = enemy->Health();
        EXPECT_TRUE(RunUntil([&] { return enemy->Health() < before; }, 6));
        return before - enemy->Health();
    }
};

class EveryTurret : public TurretTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryTurret, IsChargedByTheHeroFiresAndGoesBackToSleep) {
    StartWith(GetParam(), R"("_activeTime": 5)");
    const Enemy enemy = Target({4, 6});
    const auto ring = Require("Turret/Timer").Get<core::CircleProgressBar>();
    // The hero starts 4 away from the turret, out of reach of its zone, so nothing may happen.
    Advance(3);
    EXPECT_FALSE(Turret().Activated());
    EXPECT_EQ(ring->Alpha(), 0);

    // At 1.4 from the turret the hero charges it. It is moved away once that is done, as the
    // active time must run down without it.
    Hero().SetPosition({0, 2.6f, 0});
    ASSERT_TRUE(RunUntil([] { return Turret().ActivationCompleted(); }, 6));
    Hero().SetPosition({0, 0, 0});
    EXPECT_EQ(Lost(enemy), 0);
    Advance(2.5);
    // Half of the 5 s is gone, so the ring is half full. The zone is absent for as long as the
    // turret is active.
    EXPECT_NEAR(ring->Fraction(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(ring->Alpha(), 0.6f);
    EXPECT_FALSE(Find("Turret/Zone"));

    Advance(2.6);
    EXPECT_FALSE(Turret().Activated());
    EXPECT_GT(Lost(enemy), 0);
    // Time for shots already under way to land. Only after that must the loss stay the same.
    Advance(2);
    const float lost = Lost(enemy);
    Advance(2);
    EXPECT_EQ(Lost(enemy), lost);
    EXPECT_EQ(ring->Alpha(), 0);

    // The zone is back, and a second charge has to work like the first.
    Hero().SetPosition({0, 2.6f, 0});
    EXPECT_TRUE(RunUntil([&] { return Lost(enemy) > lost; }, 9));
    Advance(1.7);
    LeaveLevel();  // in the middle of the fight
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryTurret, testing::Values("Gun", "Laser", "Rockets"));

TEST_F(TurretTest, OnlyAMortalOneLosesHealthAndItFightsOnWhenDead) {
    engine::Assets::Patch("Levels/0/Structure", R"({"_turretsDamageFactor": 0.5})");
    Start(R"("Immortal": {"extends": "Core/Turrets/Laser", "position": [0, -4]},
             "Mortal": {"extends": "Core/Turrets/Gun", "position": [0, 4],
                        "components": {"TurningTurretController": {"_immortal": false, "_damageMultiplier": 3}}})");
    const auto immortal = Require("Immortal").Get<TurretController>();
    const auto mortal = Require("Mortal").Get<TurretController>();
    for (const auto& turret : {immortal, mortal}) turret->Hit(1e6f);
    EXPECT_EQ(immortal->Health(), immortal->HealthMax());
    EXPECT_TRUE(mortal->IsDead());

    mortal->ActivateTurret();
    // The multiplier of 3 and the level's factor of 0.5 both apply: 10 * 3 * 0.5 = 15. The turret
    // was killed above and fires nevertheless.
    EXPECT_EQ(NextHitOn(Target({3, 4})), 15);
}

TEST_F(TurretTest, SwitchingOffAtOnceLeavesNoRingAndAUsableZone) {
    StartWith("Gun");
    Turret().ActivateTurret();
    // Activation has only just begun at this point, so the ring may still be fading in when the
    // turret is told to stop.
    Advance(0.2);
    Turret().DeactivateTurret();
    Advance(2);
    EXPECT_EQ(Require("Turret/Timer").Get<core::CircleProgressBar>()->Alpha(), 0);
    EXPECT_TRUE(Find("Turret/Zone"));
}

TEST_F(TurretTest, TowersWrapTheirAngleAndPlayOnlyTheirOwnKindOfShot) {
    Start(R"("Gun": {"extends": "Core/Turrets/Gun", "position": [0, 4]},
             "Laser": {"extends": "Core/Turrets/Laser", "position": [0, -4]})");
    auto& gun = *Require("Gun").Get<core::TurningTurretController>();
    auto& laser = *Require("Laser").Get<core::TurningTurretController>();
    // Angles are in radians and kept within one turn from 0: -Pi / 2 becomes 3 * Pi / 2, and 7
    // becomes about 0.72.
    const std::pair<float, float> angles[] = {{-engine::Pi / 2, 3 * engine::Pi / 2}, {7, 7 - 2 * engine::Pi}};
    for (const auto& [written, stored] : angles) {
        gun.SetTowerAngle(written);
        EXPECT_NEAR(gun.TowerAngle(), stored, 1e-5f);
    }

    const auto shot = [](const core::TurningTurretController& turret) {
        return turret.Node().GetInChildren<engine::Skeleton>()->Current(2).Clip;
    };
    // Each call belongs to the other kind of tower, so the shot track has to stay empty on both.
    gun.StartShootingAnimation();
    laser.PlayShootAnimation();
    EXPECT_FALSE(shot(gun));
    EXPECT_FALSE(shot(laser));

    // Each burst is held at the loop point of its own clip.
    for (int burst = 0; burst < 2; ++burst) {
        laser.StartShootingAnimation();
        EXPECT_TRUE(RunUntil([&] { return laser.Node().GetInChildren<engine::Skeleton>()->Current(2).Speed == 0; }, 2));
        // Lets the clip run on from the loop point. The second burst shows that it can be caught
        // there again.
        laser.EndShootingAnimation();
        Advance(0.1);
    }
}

TEST_F(TurretTest, GunSpendsNoBulletOnTheDoomed) {
    // At speed 3 a bullet needs about 2 s for the distance of 6, so several are in the air before
    // the first one lands, and 5 s keep them from expiring on the way.
    engine::Assets::Patch("Skills/TurretPistol/Level1",
                          R"({"components": {"TurretPistolSkill": {"_bulletSpeed": 3, "_bulletDuration": 5}}})");
    StartWith("Gun");
    const Enemy enemy = Target({6, 4}, 25);
    Turret().ActivateTurret();
    int mostBullets = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            mostBullets = std::max(mostBullets, CountOf<core::TurretPistolBullet>());
            return enemy->IsDead();
        },
        8));
    // Against a health of 25, three bullets of 10 suffice. A gun that looked only at the present
    // health would go on firing until the first ones arrived.
    EXPECT_EQ(mostBullets, 3);
}

TEST_F(TurretTest, GunLeadsAMovingTargetAndShootsAgainAfterAMiss) {
    StartWith("Gun");
    const Enemy enemy = Target({6, 4}, 10);
    Turret().ActivateTurret();
    ASSERT_TRUE(RunUntil([] { return CountOf<core::TurretPistolBullet>() > 0; }, 4));
    // Moved away while the bullet flies, so that it misses. The damage it was counted on for must
    // be released again, or the gun would take the enemy for doomed and hold its fire.
    enemy->SetPosition({-6, 2, 0});
    ASSERT_TRUE(RunUntil([] { return CountOf<core::TurretPistolBullet>() == 0; }, 2));

    enemy->Rigidbody()->SetDrag(0);
    int mostBullets = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Set anew on every step, so that the speed stays the same. One bullet has to do,
            // which works only if the gun aims ahead of the enemy.
            enemy->Rigidbody()->SetVelocity({0, 3});
            mostBullets = std::max(mostBullets, CountOf<core::TurretPistolBullet>());
            return enemy->IsDead();
        },
        1.5));
    // With a health of 10, a single hit kills.
    EXPECT_EQ(mostBullets, 1);
}

TEST_F(TurretTest, LaserAimsAtTheToughestBurnsTheFirstInItsWayAndHeatsUp) {
    StartWith("Laser");
    // Three in a row on the turret's height: the weak one to the left, the shield and the tough
    // one to the right. The beam for the tough one therefore passes through the shield.
    const Enemy weak = Target({-2, 4}, 5000);
    const Enemy shield = Target({3, 4}, 5000);
    const Enemy tough = Target({6, 4});
    Turret().ActivateTurret();
    // The factor starts to climb before the first tick, hence the wide tolerance.
    EXPECT_NEAR(NextHitOn(shield), 10, 4);
    Advance(2);
    EXPECT_FLOAT_EQ(std::round(NextHitOn(shield)), 100);
    // The beam ends at the first enemy in its way, so even its own target behind the shield is not
    // hurt.
    EXPECT_EQ(Lost(weak) + Lost(tough), 0);
    EXPECT_NEAR(Require("Beam/End").Position().x, shield->Position().x, 0.1f);
    EXPECT_EQ(Track(2).Speed, 0);  // held in its loop

    // The beam stays on, and hot, for someone who is in it already.
    tough->InstantKill();
    Advance(0.1);
    EXPECT_FLOAT_EQ(std::round(NextHitOn(shield)), 100);
    shield->InstantKill();
    Step(2);
    EXPECT_FALSE(IsBeamOn());
    // A beam that went off starts cool again, so the weak one takes about 10 and not 100.
    EXPECT_NEAR(NextHitOn(weak), 10, 4);
}

TEST_F(TurretTest, LaserBurnsOnWhileItFadesButNotAfterwardsNorOnceItIsSwitchedOff) {
    const auto [shield, tough] = StartSlowLaserAtAShield();
    auto& laser = *Turret().Node().GetInChildren<core::TurretLaserSkill>();
    Turret().ActivateTurret();
    NextHitOn(shield);

    // The focus slips behind the muzzle, and the beam goes off with the shield still in it.
    tough->SetPosition({-3, 4, 0});
    // A reload of 3 s keeps the beam from coming back during the measurements that follow.
    ASSERT_TRUE(RunUntil([] { return !IsBeamOn(); }, 1));
    float lost = Lost(shield);
    Advance(0.45);
    EXPECT_GE(Lost(shield) - lost, 2 * 0.1f * 100);  // two ticks at least, of a cool beam
    // This brings the total to 0.6 s after the beam went off, when the fade is over and the ticks
    // must have stopped.
    Advance(0.15);
    lost = Lost(shield);
    Advance(2);
    EXPECT_EQ(Lost(shield), lost);
    EXPECT_FALSE(Find("Turret/Beam"));

    // Switched off, it lets go of all it was burning.
    ASSERT_TRUE(RunUntil(IsBeamOn, 2));
    NextHitOn(shield);
    laser.Deactivate();
    lost = Lost(shield);
    // A fading beam would have ticked several times in this half second, so switching off must
    // skip the fade's damage.
    Advance(0.5);
    EXPECT_EQ(Lost(shield), lost);
}

TEST_F(TurretTest, LaserThinningAwayChoosesAfreshWhenItsNextFocusDies) {
    const auto [shield, tough] = StartSlowLaserAtAShield();
    // Straight above the turret, so that the tower has to leave the line to the shield in order to
    // face it.
    const Enemy bait = Target({0, 7}, 50000);
    Turret().ActivateTurret();
    NextHitOn(shield);

    // The beam goes off with the shield still in it, and the tower turns to the bait.
    tough->SetPosition({-3, 4, 0});
    ASSERT_TRUE(RunUntil([] { return !IsBeamOn(); }, 1));
    // One step lets the tower pick the bait before the bait dies.
    Step();
    bait->InstantKill();

    // Only a burning beam moves on to the shield in it; this one looks again, and finds the toughest behind it.
    Advance(1);
    // Straight left has a cosine of -1 and the shield's side has 1. Below -0.9 the tower is within
    // about 26 degrees of the tough enemy at (-3, 4).
    EXPECT_LT(std::cos(Turret<core::TurningTurretController>().TowerAngle()), -0.9f);
}

TEST_F(TurretTest, LaserFindsAnEnemyAgainThatSlippedBehindIt) {
    StartWith("Laser");
    const Enemy enemy = Target({3, 4});
    Turret().ActivateTurret();
    NextHitOn(enemy);
    enemy->SetPosition({-3, 4, 0});
    // Two steps are enough for the beam to notice that its enemy is gone; the next hit shows that
    // the tower has turned round.
    Step(2);
    EXPECT_FALSE(IsBeamOn());
    NextHitOn(enemy);

    SceneObject& turret = Turret().Node();
    // Disabling the node has to end the activation for good: after it is enabled again the turret
    // sleeps and no beam is left.
    turret.SetActive(false);
    Advance(1);
    turret.SetActive(true);
    EXPECT_FALSE(Turret().Activated());
    EXPECT_FALSE(Find("Turret/Beam"));
}

TEST_F(TurretTest, LauncherSharesItsSalvoOutAndShowsItsAlert) {
    StartWith("Rockets");
    auto& launcher = Turret<core::RocketLauncherTurretController>();
    launcher.ActivateTurret();
    Advance(0.5);
    const Enemy left = Target({-4, 5}), right = Target({4, 5});
    Advance(0.1);
    EXPECT_TRUE(launcher.AttackState());
    EXPECT_EQ(Track(0).Clip->Name, "Activation");
    // The clip stands at 0.6 s, the whole time since activation. The enemies that came at 0.5 s
    // have neither cut it short nor started it over.
    EXPECT_NEAR(Track(0).Time, 0.6f, 0.05f);

    ASSERT_TRUE(RunUntil([] { return CountOf<core::MovingToTarget>() == 4; }, 5));
    EXPECT_EQ(Track(0).Clip->Name, "Attack");
    ASSERT_TRUE(RunUntil([] { return CountOf<core::MovingToTarget>() == 0; }, 2));
    // Four missiles of 10 for two enemies: two each, so 20 and 20.
    EXPECT_EQ(Lost(left), 20);
    EXPECT_EQ(Lost(right), 20);

    left->InstantKill();
    right->InstantKill();
    Advance(0.6);
    EXPECT_EQ(Track(0).Clip->Name, "Idle");
}

TEST_F(TurretTest, WeaponsOnTheWrongMountStayInert) {
    Start(R"("Gun": {"extends": "Core/Turrets/Gun", "position": [0, 4], "components": {"TurningTurretController":
                {"_skillsSettings": [{"Id": "TurretHomingMissile"}]}}},
             "Rockets": {"extends": "Core/Turrets/Rockets", "position": [0, -4], "components": {
                "RocketLauncherTurretController": {"_skillsSettings": [{"Id": "TurretPistol"}, {"Id": "TurretLasers"}]}}})");
    // One error for each weapon that does not fit: the missile on the gun, and the pistol and the
    // laser on the launcher.
    EXPECT_EQ(TakeErrors("TurretController"), 3);
    const Enemy enemy = Target({3, 0});
    for (const auto& turret : engine::Scene::FindAll<TurretController>()) turret->ActivateTurret();
    // The turrets are active and have an enemy near, so only the refused weapons can be the reason
    // that nothing is hurt.
    Advance(5);
    EXPECT_EQ(Lost(enemy), 0);
}

}  // namespace
