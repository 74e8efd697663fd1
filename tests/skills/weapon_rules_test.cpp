/*
 * Checks the rules of the hero's weapons by playing short scenes in a running level. A case
 * typically lays known numbers over a weapon's template with Tune, starts with an unarmed hero,
 * places Dummies and then gives the weapon, so that its clock starts at a known moment. Losses are
 * counted in multiples of the hero's current attack, which turns them into hit counts when the
 * base damage is 1. Waiting times fall between two expected events, and cooldowns of 100 seconds
 * keep a second volley out of the count.
 */
#include "battle/managers/core_pooling_manager.h"
#include "characters/enemies/enemy_bullet_base.h"
#include "engine/scene/scene.h"
#include "skills/framework/bullet_straight.h"
#include "skills/hero/boomerang_bullet.h"
#include "skills/hero/guard_bullet.h"
#include "skills/hero/guard_skill.h"
#include "skills/hero/molotov_fire.h"
#include "skills/hero/super_boomerang_skill.h"
#include "skills/skills_fixture.h"

namespace {

using namespace core;
using engine::Assets;

class WeaponRulesTest : public support::SkillsTest {
protected:
    /// Lays known numbers over the first level of a weapon.
    static void Tune(SkillId id, std::string_view component, std::string_view fields) {
        // The inner braces are added here, so fields is a bare list of JSON members. For Grenade
        // the patched key is Skills/Grenade/Level1; higher levels are not touched. Call it before
        // the skill is given.
        Assets::Patch(fmt::format("Skills/{}/Level1", engine::EnumName(id)),
                      fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", component, fields));
    }
    /// What is out of the pools and has that component.
    template <class T>
    static std::vector<Ref<T>> Flying() {
        // Only active root nodes are looked at. A saw that circles with the hero is therefore not
        // found, while a launched one is.
        std::vector<Ref<T>> found;
        for (const auto& root : engine::Scene::Roots()) {
            if (root->IsActiveSelf() && root->template Get<T>()) found.push_back(root->template Get<T>());
        }
        return found;
    }
    // Measured from where the hero is now, so the result changes when the hero is moved, even for
    // a thing that stands still.
    static Vector2 OffsetOf(const Component& thing) { return thing.Node().Position2D() - Hero().Node().Position2D(); }

    std::vector<Enemy> DummiesAround(float radius, int count) {
        std::vector<Enemy> ring;
        for (int i = 0; i < count; ++i)
            ring.push_back(
                Dummy(engine::Rotated({0, radius}, 360.f * static_cast<float>(i) / static_cast<float>(count))));
        return ring;
    }
    // Keeps the order of the enemies, so a result can be compared with a Hits list position by
    // position. That comparison is exact, without the tolerance of EXPECT_FLOAT_EQ.
    static std::vector<float> TakenBy(const std::vector<Enemy>& enemies) {
        std::vector<float> taken;
        for (const Enemy& enemy : enemies) taken.push_back(Taken(enemy));
        return taken;
    }
    using Hits = std::vector<float>;
};

TEST_F(WeaponRulesTest, TheMeleeAndShotgunHeroesFightWithTheirOwnWeapons) {
    for (const auto hero : {configs::HeroId::Melee, configs::HeroId::Shotgun}) {
        StartLevel({.Hero = hero});
        const Enemy enemy = Dummy({-1.5f, 0});
        EXPECT_TRUE(RunUntil([&] { return Taken(enemy) > 0; }, 3));
        EXPECT_TRUE(Hero().FacesLeft());
        // The next hero enters from the lobby of the same running game.
        LeaveLevel();
    }
}

// One way to spread a shot. Fields is spliced in after the shoot angle, so it holds bare JSON
// members with no comma at either end.
struct Fan {
    const char* Name;
    const char* Fields;
    /// For each pellet from the clockwise edge, the least and the greatest angle to the target.
    std::vector<Vector2> Angles;
};

class FanTest : public WeaponRulesTest, public testing::WithParamInterface<Fan> {};

TEST_P(FanTest, SpreadsItsPelletsAroundTheTarget) {
    Tune(SkillId::ShotGun, "ShotgunSkill", fmt::format(R"("_shootAngle": 60, {})", GetParam().Fields));
    StartUnarmed();
    Dummy({-4, 0});
    Give(SkillId::ShotGun);
    // Long enough for the shot to leave, and short enough for the pellets to be still in the air
    // before the target 4 units away.
    Advance(0.06);
    std::vector<float> angles;
    for (const auto& pellet : Flying<BulletStraight>())
        angles.push_back(engine::SignedAngle({-1, 0}, pellet->Velocity()));
    // Sorting puts the clockwise edge first and makes the order of the scene's roots irrelevant.
    std::ranges::sort(angles);
    ASSERT_EQ(angles.size(), GetParam().Angles.size());
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // The margin of 0.1 lets an exact angle be written as an empty range: -30 to -30 accepts
        // anything between -30.1 and -29.9.
        EXPECT_GT(angles[i], GetParam().Angles[i].x - 0.1f);
        EXPECT_LT(angles[i], GetParam().Angles[i].y + 0.1f);
    }
}

// A 60 degree fan reaches 30 to each side, so three even pellets stand 30 apart. Jitter moves a
// pellet by up to half that step, 15, but not out of the fan, which gives -30 to -15, -15 to 15
// and 15 to 30. A lone pellet of that mode goes to the clockwise edge, not to the middle.
INSTANTIATE_TEST_SUITE_P(
    , FanTest,
    testing::Values(
        Fan{"Even", R"("_spreadMode": "Regular", "_bulletsInShotCount": 3)", {{-30, -30}, {0, 0}, {30, 30}}},
        Fan{"Single", R"("_spreadMode": "RandomRegular", "_bulletsInShotCount": 1)", {{-30, -30}}},
        Fan{"Jittered",
            R"("_spreadMode": "RandomRegular", "_bulletsInShotCount": 3)",
            {{-30, -15}, {-15, 15}, {15, 30}}},
        Fan{"Random", R"("_spreadMode": "Random", "_bulletsInShotCount": 2)", {{-30, 30}, {-30, 30}}}),
    [](const auto& fan) { return fan.param.Name; });

TEST_F(WeaponRulesTest, ASuperPelletBurstsOnTheFirstEnemyAndNeverPierces) {
    Tune(SkillId::SuperShotgun, "SuperShotgunSkill", R"("_maxAmmo": 1, "_bulletsInShotCount": 1, "_shootAngle": 0,
        "_damageConfig": {"_baseDamage": 1, "_pushForce": 0, "_areaDamageRadius": 1})");
    StartUnarmed();
    // The second stands 0.9 from the first, inside the blast radius of 1. The third is 2 behind
    // it, where only a piercing pellet would reach.
    const std::vector enemies{Dummy({0, 2}), Dummy({0.9f, 2}), Dummy({0, 4})};
    Give(SkillId::SuperShotgun);
    Advance(1);
    EXPECT_EQ(TakenBy(enemies), Hits({1, 1, 0}));
}

TEST_F(WeaponRulesTest, GrenadesStillWaitingForTheirTurnAreThrownAfterTheSkillIsGone) {
    Tune(SkillId::Grenade, "GrenadeSkill", R"("_projectilesCount": 3, "_bulletDelay": 1, "_shootRadius": 2,
        "_damageConfig": {"_baseDamage": 1, "_pushForce": 0, "_areaDamageRadius": 3.5})");
    StartUnarmed();
    // Landing spots lie within 2 of the hero, so the first enemy is at most 3 from a blast of
    // radius 3.5, and the second is at least 5 away. The random spots cannot change the counts.
    const std::vector enemies{Dummy({0, 1}), Dummy({0, 7})};
    Give(SkillId::Grenade);
    Advance(0.9);
    EXPECT_EQ(TakenBy(enemies), Hits({1, 0}));
    // One grenade has landed and two are still due, at delays of 1 and 2 seconds. Both must land
    // although no skill is left to throw a new volley.
    Skills().RemoveSkill(SkillId::Grenade);
    Advance(2);
    EXPECT_EQ(TakenBy(enemies), Hits({3, 0}));
}

TEST_F(WeaponRulesTest, SuperGrenadesAvoidOverlapAndRepeatTheirTargetsWhenThereAreTooFew) {
    Tune(SkillId::SuperGrenade, "SuperGrenadeSkill", R"("_projectilesCount": 3, "_shootRadius": 7, "_randomRadius": 0,
        "_shotCooldown": {"_cooldown": 2}, "_damageConfig": {"_baseDamage": 1, "_pushForce": 0, "_areaDamageRadius": 1.2})");
    StartUnarmed();
    // The last two stand so close that one blast covers both, and a second would be wasted.
    const std::vector enemies{Dummy({0, -2}), Dummy({3, 0}), Dummy({0, 4}), Dummy({0, 5})};
    Give(SkillId::SuperGrenade);
    Advance(1.5);
    EXPECT_EQ(TakenBy(enemies), Hits({1, 1, 1, 1}));

    // Two targets are left for three grenades, so the next volley repeats one of them: the counts
    // grow from 1 and 1 to 3 and 2.
    enemies[2]->InstantKill();
    enemies[3]->InstantKill();
    Advance(2);
    EXPECT_EQ(TakenBy({enemies[0], enemies[1]}), Hits({3, 2}));
}

TEST_F(WeaponRulesTest, AFireKeepsTheDamageOfItsLandingAndBurnsLongerWithTheDurationStat) {
    Tune(SkillId::Molotov, "MolotovSkill",
         R"("_projectilesCount": 1, "_shootRadius": 1, "_shotCooldown": {"_cooldown": 100},
        "_ground": {"_fireDamage": 1, "_fireRadius": 3, "_fireHitCooldown": 0.55, "_fireDuration": {"_value": 1}})");
    StartUnarmed();
    const Enemy enemy = Dummy({0, 1.5f});
    // A multiplier of 1 doubles the burn time from 1 to 2 seconds. With 0.55 between ticks they
    // fall at 0, 0.55, 1.1 and 1.65; without the stat there would be two.
    Stats().EffectDuration().AddMultiplier(SkillId::EffectDuration, 1);
    Give(SkillId::Molotov);
    // The fire must have landed before the attack changes, or it would start with the doubled
    // damage. Had later ticks followed the new attack, the total would be 7 old attacks, which
    // reads as 3.5.
    ASSERT_TRUE(RunUntil([&] { return Taken(enemy) > 0; }));
    Stats().Attack().AddMultiplier(SkillId::Attack, 1);
    Advance(3);
    EXPECT_FLOAT_EQ(Taken(enemy), 4 / 2.f);  // four ticks, against an attack that has since doubled
    EXPECT_TRUE(Flying<MolotovFire>().empty());
}

TEST_F(WeaponRulesTest, TheRingOfFireFollowsTheHeroAndGoesOutABurnTimeAfterTheVolley) {
    // With no bottles thrown, only the ring can hurt. It ticks at 0, 0.39 and 0.78, and the next
    // tick would come after the burn time of 1.
    Tune(SkillId::SuperMolotov, "SuperMolotovSkill", R"("_projectilesCount": 0, "_shotCooldown": {"_cooldown": 100},
        "_ground": {"_fireDuration": {"_value": 1}}, "_superAttackCooldown": {"_cooldown": 0.39},
        "_superDamageConfig": {"_baseDamage": 1, "_areaDamageRadius": 1.5})");
    StartUnarmed();
    const std::vector enemies{Dummy({0, -1.3f}), Dummy({0, 4.3f})};
    Give(SkillId::SuperMolotov);
    Advance(0.2);
    // After one tick the hero moves up by 3, which leaves the first enemy 4.3 behind and brings
    // the second within 1.3. The other two ticks reach only the second.
    Hero().SetPosition(Hero().Position() + Vector3(0, 3, 0));
    Advance(2);
    EXPECT_EQ(TakenBy(enemies), Hits({1, 2}));
    EXPECT_FALSE(Find("Aura"));
}

TEST_F(WeaponRulesTest, ShellsFallSpreadOverTheVolleyAndSuperOnesLeaveFires) {
    // Four shells in 2 seconds start 0.5 apart and fall for 0.6, so they land at 0.6, 1.1, 1.6 and
    // 2.1. A blast radius of 30 makes the landing spot irrelevant, and fires of radius 0.01 add no
    // damage but last long enough to be counted.
    Tune(SkillId::SuperArtillery, "SuperArtillerySkill",
         R"("_shotsCount": 4, "_volleyDuration": 2, "_bulletDuration": 0.6,
        "_shotCooldown": {"_cooldown": 100}, "_damageConfig": {"_baseDamage": 1, "_pushForce": 0, "_areaDamageRadius": 30},
        "_ground": {"_fireRadius": 0.01, "_fireDuration": {"_value": 10}})");
    StartUnarmed();
    const Enemy enemy = Dummy({0, 12});
    Give(SkillId::SuperArtillery);
    Advance(0.4);
    // The looks at 0.4, 0.9, 1.4, 1.9 and 2.4 seconds each fall between two landings.
    for (int landed = 0; landed <= 4; ++landed, Advance(0.5)) {
        EXPECT_EQ(Taken(enemy), landed);
        EXPECT_EQ(std::ssize(Flying<MolotovFire>()), landed);
    }
}

TEST_F(WeaponRulesTest, TheIceWaitsForAnEnemyFreezesItsWholeLineAndTicksOnAsItMelts) {
    Tune(SkillId::Freezer, "FreezerSkill", R"("_shootCooldown": {"_cooldown": 100}, "_shootRange": {"_value": 5},
        "_bulletWidth": 1, "_bulletDuration": {"_value": 0.6}, "_damageCooldown": 0.49, "_baseDamage": 1)");
    StartUnarmed();
    Give(SkillId::Freezer);
    // A shot spent on empty ground would start the cooldown of 100, and the enemies placed next
    // would not be hit at all.
    Advance(1);
    const std::vector enemies{Dummy({0, 2}), Dummy({0, 5.5f}), Dummy({0, 7.5f}), Dummy({2, 3})};
    Advance(0.2);
    EXPECT_TRUE(enemies[1]->IsSlowedDown());
    EXPECT_FALSE(enemies[3]->IsSlowedDown());
    Advance(2);
    // Ticks 0.49 apart fall at 0, 0.49 and 0.98, the last of them after the ice's own duration of
    // 0.6. The third enemy is beyond the end of the line and the fourth beside it.
    EXPECT_EQ(TakenBy(enemies), Hits({3, 3, 0, 0}));
    EXPECT_FALSE(Find("Spikes"));
}

TEST_F(WeaponRulesTest, ABoomerangCutsOutAndBackAndLeavesOnTheFarSide) {
    Tune(SkillId::Boomerang, "BoomerangSkill", R"("_maxAmmo": 1, "_reloadCooldown": {"_cooldown": 100},
        "_throwRange": {"_value": 5}, "_damageConfig": {"_baseDamage": 1})");
    StartUnarmed();
    Give(SkillId::Boomerang);
    Advance(0.06);
    const auto blade = Flying<BoomerangBullet>().at(0);
    // With no enemy to aim at, the direction is known only once the blade is out, so the targets
    // are placed along it afterwards.
    const Vector2 out = engine::Normalized(OffsetOf(*blade));
    const std::vector enemies{Dummy(out * 3.f), Dummy(out * 7.f), Dummy(out * -7.f)};
    EXPECT_TRUE(RunUntil([&] { return blade->IsIdle(); }, 10));
    // The blade crosses the near target on the way out and on the way back. It turns before the
    // one at 7, and passes the one behind the hero once as it leaves.
    EXPECT_EQ(TakenBy(enemies), Hits({2, 0, 1}));
}

TEST_F(WeaponRulesTest, SuperBoomerangsSpiralAroundTheSpotOfTheirRelease) {
    Tune(SkillId::SuperBoomerang, "SuperBoomerangSkill", R"("_bulletsCount": 2, "_startRadius": 1, "_radialSpeed": 2,
        "_angularSpeed": 90, "_duration": 1.5, "_shotCooldown": {"_cooldown": 100})");
    StartUnarmed();
    Give(SkillId::SuperBoomerang);
    Advance(0.5);
    Hero().SetPosition(Hero().Position() + Vector3(2, 0, 0));
    Advance(0.5);
    const auto blades = Flying<SuperBoomerangBullet>();
    ASSERT_EQ(blades.size(), 2);
    // After 1 second the radius is 1 + 2 = 3 and the blades have turned by 90 degrees. The hero
    // has stepped 2 to the right, so the centre they keep lies at x -2 from it, with one blade 3
    // above and the other 3 below.
    EXPECT_NEAR(OffsetOf(*blades[0]).x, -2, 0.2);
    EXPECT_NEAR(std::abs(OffsetOf(*blades[0]).y), 3, 0.2);
    EXPECT_NEAR(OffsetOf(*blades[0]).y, -OffsetOf(*blades[1]).y, 0.01);
    Advance(0.6);
    EXPECT_TRUE(Flying<SuperBoomerangBullet>().empty());
}

TEST_F(WeaponRulesTest, OneBlowOfTheCrowbarSwingsAllAroundAndHitsNobodyTwice) {
    Tune(SkillId::Crowbar, "CrowbarSkill", R"("_hitsCount": 2, "_hitRadius": 2, "_hitWidth": 0.7,
        "_hitCooldown": {"_cooldown": 100}, "_damageConfig": {"_baseDamage": 1, "_pushForce": 0})");
    StartUnarmed();
    Give(SkillId::Crowbar);
    Advance(1);
    // The first is on both swings.
    const std::vector enemies{Dummy({0, 0.8f}), Dummy({0, -2}), Dummy({1.8f, 0})};
    Advance(1);
    // The two swings go up and down. The first enemy is so close that both cover it, yet it takes
    // one hit, and the third stands to the side of both.
    EXPECT_EQ(TakenBy(enemies), Hits({1, 1, 0}));
}

TEST_F(WeaponRulesTest, TheCrowbarCoolsDownFromItsHitNotFromItsSwing) {
    Assets::Patch("Core/Heroes/Rifleman", R"({"components": {"PlayerController": {"attackAnimDuration": 0.4}}})");
    Tune(SkillId::Crowbar, "CrowbarSkill", R"("_hitsCount": 1, "_hitRadius": 2, "_hitCooldown": {"_cooldown": 1},
        "_damageConfig": {"_baseDamage": 1, "_pushForce": 0})");
    StartUnarmed();
    const Enemy enemy = Dummy({1.2f, 0});
    Give(SkillId::Crowbar);
    Advance(2.6);  // blows 1.4 apart land at 0.4 and 1.8; a second later each would have made a third
    EXPECT_FLOAT_EQ(Taken(enemy), 2);
}

TEST_F(WeaponRulesTest, ASwingReaimsWhenItsTargetIsGoneAndLandsOnceAfterAnUpgrade) {
    Assets::Patch("Core/Heroes/Melee", R"({"components": {"PlayerController": {"attackAnimDuration": 1}}})");
    // Tune writes only to Level1, so the level that the upgrade brings is patched by hand. Its
    // long cooldown leaves room for a single blow.
    Assets::Patch("Skills/Crowbar/Level2", R"({"components": {"CrowbarSkill": {"_hitsCount": 1, "_hitRadius": 2,
        "_hitCooldown": {"_cooldown": 100}, "_damageConfig": {"_baseDamage": 1, "_pushForce": 0}}}})");
    StartLevel({.Hero = configs::HeroId::Melee});
    const Enemy first = Dummy({1.2f, 0}), second = Dummy({0, -1.8f});
    // The swing takes 1 second, so both the upgrade at 0.2 and the kill at 0.3 fall in the middle
    // of it.
    Advance(0.2);
    Give(SkillId::Crowbar);
    Advance(0.1);
    first->InstantKill();
    Advance(2);
    EXPECT_FLOAT_EQ(Taken(second), 1);
}

TEST_F(WeaponRulesTest, TheSawsKeepTheirOrbitCutOnEveryPassAndRest) {
    Tune(SkillId::Guard, "GuardSkill", R"("_count": 2, "_distance": 2.5, "_rotationSpeed": 90,
        "_cooldown": {"_activeDuration": 2, "_inactiveDuration": 2}, "_damageConfig": {"_baseDamage": 1, "_pushForce": 0})");
    StartUnarmed();
    // Doubles the turn from 90 to 180 degrees a second, so with two saws one passes a given point
    // every second: twice in the 1.9 seconds of the first look.
    Stats().BulletSpeed().AddMultiplier(SkillId::BulletSpeed, 1);
    const std::vector enemies{Dummy({2.5f, 0}), Dummy({-1.2f, 0}), Dummy({4, 0})};
    Give(SkillId::Guard);
    Advance(1.9);
    for (const auto& saw : Skills().Find(SkillId::Guard).As<GuardSkill>()->Bullets)
        EXPECT_NEAR(engine::Length(OffsetOf(*saw)), 2.5, 0.05);
    EXPECT_EQ(TakenBy(enemies), Hits({2, 0, 0}));
    // This look, at 3.9 seconds, falls at the end of the rest. The next one is 0.9 into the new
    // active phase, time for one more pass.
    Advance(2);
    EXPECT_EQ(TakenBy(enemies), Hits({2, 0, 0}));
    Advance(1);
    EXPECT_EQ(TakenBy(enemies), Hits({3, 0, 0}));
}

TEST_F(WeaponRulesTest, TheSawsKnockOutOnlyTheBulletsThatCanBe) {
    // A format string, hence the doubled braces; the bool prints as true or false, which is valid
    // JSON. The radius of 5 makes the bullet overlap the saws wherever they are on their orbit.
    constexpr auto Bullet = R"({{"layer": "EnemyBullet", "components": {{"EnemyBulletBase": {{"_isNeutralizable": {}}},
        "CircleCollider": {{"_radius": 5, "_isTrigger": true}}}}}})";
    Assets::Provide("Core/SoftBullet", fmt::format(Bullet, true));
    Assets::Provide("Core/HardBullet", fmt::format(Bullet, false));
    StartUnarmed();
    const auto soft = Level().PoolingManager().Take("Core/SoftBullet"),
               hard = Level().PoolingManager().Take("Core/HardBullet");
    for (const auto& bullet : {soft, hard}) bullet->Node().SetPosition(Hero().Position());
    Give(SkillId::Guard);
    Advance(0.2);
    EXPECT_TRUE(soft->IsIdle());
    EXPECT_FALSE(hard->IsIdle());
}

TEST_F(WeaponRulesTest, ALaunchedSawReturnsToItsPlaceAndNoneOutlivesTheSuperGuard) {
    Tune(SkillId::SuperGuard, "SuperGuardSkill",
         R"("_count": 3, "_distance": 2, "_superAttackCooldown": {"_cooldown": 1},
        "_superBulletSpeed": 10, "_superBulletDuration": 0.5, "_cooldown": {"_activeDuration": 100})");
    StartUnarmed();
    Give(SkillId::SuperGuard);
    // A copy of the list, so that the saws can still be asked about after the skill that held them
    // is gone.
    const auto saws = Skills().Find(SkillId::SuperGuard).As<GuardSkill>()->Bullets;
    Advance(0.9);
    EXPECT_TRUE(Flying<GuardBullet>().empty());
    Advance(0.45);
    const auto launched = Flying<GuardBullet>().at(0);
    EXPECT_NEAR(engine::Length(OffsetOf(*launched)), 5, 0.5);
    Advance(0.45);
    EXPECT_NEAR(engine::Length(OffsetOf(*launched)), 2, 0.05);

    // Waits for another launch, so that one saw is away from the hero when the skill is removed.
    ASSERT_TRUE(RunUntil([] { return !Flying<GuardBullet>().empty(); }));
    Skills().RemoveSkill(SkillId::SuperGuard);
    Step();
    for (const auto& saw : saws) EXPECT_FALSE(saw);
}

TEST_F(WeaponRulesTest, TheSuperFieldHealsByItsShareOfWhatItDeals) {
    Tune(SkillId::SuperForceField, "SuperForceField",
         R"("_damage": 1, "_radius": 2, "_healPercent": 10, "_meleeCooldown": {"_cooldown": 1})");
    StartUnarmed();
    const std::vector enemies{Dummy({0, 1.5f}), Dummy({1.5f, 0}), Dummy({0, -3})};
    // Low health leaves room for the heal, which full health would hide. Two ticks on two enemies
    // deal 4 attacks, and 10 percent of that is 0.4.
    Hero().SetHealth(10);
    Give(SkillId::SuperForceField);
    Advance(1.5);
    EXPECT_EQ(TakenBy(enemies), Hits({2, 2, 0}));
    EXPECT_FLOAT_EQ(Hero().Health(), 10 + 0.4f * Stats().Attack().Value());
}

TEST_F(WeaponRulesTest, MissilesWaitForEnemiesShareThemOutAndChaseThem) {
    Tune(SkillId::HomingMissile, "HomingMissileSkill", R"("_maxAmmo": 4, "_reloadCooldown": {"_cooldown": 100},
        "_damageConfig": {"_baseDamage": 1, "_pushForce": 0, "_areaDamageRadius": 0.6})");
    StartUnarmed();
    Give(SkillId::HomingMissile);
    Advance(1);
    // Neighbours on this ring are about 4.9 apart, so a blast of radius 0.6 cannot reach two of
    // them, and one hit each means one missile each.
    const std::vector enemies = DummiesAround(3.5f, 4);
    Advance(0.15);
    // The missiles are already on their way, so one that flew to the old spot would miss by 3.6.
    enemies[0]->SetPosition(enemies[0]->Position() + Vector3(2, 3, 0));
    Advance(3);
    EXPECT_EQ(TakenBy(enemies), Hits({1, 1, 1, 1}));
    EXPECT_FALSE(Find("Marker"));
}

}  // namespace
