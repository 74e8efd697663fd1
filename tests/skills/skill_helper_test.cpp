/*
 * Checks the shared skill helpers for finding enemies, dealing damage, moving projectiles and
 * showing explosions against dummies in a running level. The queries fill a list that the caller
 * hands in, and the damage calls act at once, while throws and homing missiles are tasks that need
 * game time to finish. Several tests change the scene during a call or a flight, because the
 * helpers must cope with deaths, reused enemies and a level that ends.
 */
#include "skills/framework/skill_helper.h"

#include <set>

#include "battle/managers/enemy_difficulty_manager.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/skills_fixture.h"

namespace {

using namespace core;
using SkillHelperTest = support::SkillsTest;

TEST_F(SkillHelperTest, QueriesFindWhatIsInTheirShape) {
    StartUnarmed();
    const Enemy above = Dummy({0, 4}), right = Dummy({2, 0}), offScreen = Dummy({12, 0});
    const Vector3 hero = Hero().Position();
    CharacterList found;
    EXPECT_FALSE(SkillHelper::GetNearestEnemy(hero, 1));
    // The dummies were created in another order, so this result shows that the list is sorted by
    // distance: 2, 4, then 12.
    SkillHelper::GetAllEnemiesInRange(found, hero, 20, true);
    EXPECT_EQ(found, (CharacterList{right, above, offScreen}));
    SkillHelper::GetAllEnemiesInDirection(found, engine::ToVector2(hero), {1, 0}, 20, 0.5f);
    EXPECT_EQ(found, (CharacterList{right, offScreen}));
    SkillHelper::GetAllEnemiesOnScreen(found);
    EXPECT_EQ(found.size(), 2u);

    const engine::Rect screen = SkillHelper::GetScreenRect(1);
    std::set<std::pair<int, int>> cells;
    for (const Vector2& point : SkillHelper::GetRandomDistributedPointsOnScreen(8, 1)) {
        EXPECT_TRUE(screen.Contains(point));
        // Scales the point to a grid of 2 by 4 cells, and storing it as integers drops the
        // fraction. Eight different cells mean that each of the eight points has one to itself,
        // and a ninth would find no room.
        const Vector2 cell = (point - screen.Min()) / screen.Size() * Vector2(2, 4);
        cells.emplace(cell.x, cell.y);
    }
    EXPECT_EQ(cells.size(), 8u);
    EXPECT_THROW(SkillHelper::GetRandomDistributedPointsOnScreen(9), std::invalid_argument);
}

TEST_F(SkillHelperTest, ABlastHurtsPushesAndBleedsEveryoneEvenWhenADeathSetsOffAnother) {
    StartUnarmed();
    const Enemy bomb = Dummy({0, 4}), left = Dummy({-1, 4}), right = Dummy({1, 4}), outside = Dummy({0, -4});
    bomb->SetHealth(1);
    // The bomb dies in the middle of the blast and at once sets off a second one at the far dummy.
    // The first must still reach both neighbours, so its list of targets has to survive the nested
    // call.
    bomb->OnDeath.Add({outside, [outside] { SkillHelper::DoAreaDamage(outside->Position(), 1, 5, 0, false, 0, 0); }});
    const Vector3 center = bomb->Position();

    SkillHelper::DoAreaDamageCalculated(center, AreaDamageConfig(2, 4000, 0, true, 1, 2, 1.5f), false);
    EXPECT_FLOAT_EQ(Taken(left), 2);
    EXPECT_FLOAT_EQ(Taken(right), 2);
    // This damage was given as a plain 5 and not as a calculated one, so it is read from the
    // health directly instead of through Taken.
    EXPECT_EQ(outside->HealthMax() - outside->Health(), 5);
    Advance(1.5);
    EXPECT_GT(Taken(left), 2);
    EXPECT_LT(left->Position().x, center.x - 1.1f);
    EXPECT_GT(right->Position().x, center.x + 1.1f);
}

TEST_F(SkillHelperTest, IgnoringDifficultyScalesAHitWithTheEnemysHealth) {
    StartUnarmed();
    Level().EnemyDifficultyManager().EnemyDifficultyChanged({{"Dummy", {{EnemyStatType::HealthMax, 2.f}}}}, true);
    const Enemy enemy = Dummy({3, 0});
    CharacterList found;
    SkillHelper::DoLineDamage(found, Hero().Position(), {1, 0}, 5, 0.5f, 1, false);
    EXPECT_FLOAT_EQ(Taken(enemy), 1);
    // The enemy has twice its normal health, so the last argument doubles the hit. Added to the
    // first hit of 1, that makes 3.
    SkillHelper::DoLineDamage(found, Hero().Position(), {1, 0}, 5, 0.5f, 1, false, true);
    EXPECT_FLOAT_EQ(Taken(enemy), 3);
}

TEST_F(SkillHelperTest, AnEnemysBlastHitsTheHeroAndSparesEnemies) {
    StartUnarmed();
    ASSERT_TRUE(RunUntil([] { return !Hero().HasInvulnerability(); }));
    const Enemy enemy = Dummy({2, 0});
    const float x = Hero().Position().x;
    // The radius of 3 covers both the hero and the enemy at its centre, yet only the hero may be
    // hurt. The push goes away from the centre, towards smaller x.
    SkillHelper::EnemyDoAreaDamage(enemy->Position(), 3, 20, 50000);
    Advance(0.3);
    EXPECT_LT(Hero().Health(), Hero().HealthMax());
    EXPECT_LT(Hero().Position().x, x - 0.1f);
    EXPECT_EQ(Taken(enemy), 0);
}

TEST_F(SkillHelperTest, AThrowArcsToItsEndButNeverLandsOnceTheLevelHasStopped) {
    StartUnarmed();
    const auto grenade = SceneObject::Create("Grenade");
    const Task<> flight = SkillHelper::ThrowByArc(grenade, {0, 0, 0}, {4, 0, 0}, 90, 4, 2);
    // Half a second brings the grenade halfway along x and to its top height of 2, so the whole
    // flight takes about one second.
    Advance(0.5);
    EXPECT_NEAR(grenade->Position().x, 2, 0.1);
    EXPECT_NEAR(grenade->Position().y, 2, 0.2);
    Await(flight, 0.6);
    EXPECT_NEAR(glm::distance(grenade->Position2D(), Vector2(4, 0)), 0, 0.01);

    const Task<> late = SkillHelper::ThrowByArc(grenade, {0, 0, 0}, {4, 0, 0}, 90, 4, 2);
    LeaveLevel();
    // Leaving the level cancels the flight, and whoever awaits it gets an exception instead of a
    // landing.
    EXPECT_THROW(Await(late), engine::Cancelled);
}

TEST_F(SkillHelperTest, AMissileFollowsItsTargetButNotIntoItsNextLife) {
    StartUnarmed();
    for (const bool isReborn : {false, true}) {
        const Enemy target = Dummy({0, -4});
        const Vector3 atLaunch = target->Position();
        const auto missile = SceneObject::Create("Missile");
        missile->SetPosition(Hero().Position());
        const Task<> flight = SkillHelper::PlayHomingBullet(missile, target, 8, 360, 4);
        target->SetPosition(atLaunch + Vector3(3, 0, 0));
        // A new id marks the enemy as a different one, as when a pooled enemy is used again. The
        // missile must then end where the target stood at launch, 3 units from the new position
        // and so well outside the 0.5 allowed.
        if (isReborn) target->SetUniqueId();
        Await(flight, 3);
        EXPECT_LT(glm::distance(missile->Position2D(), engine::ToVector2(isReborn ? atLaunch : target->Position())),
                  0.5f);
    }
}

TEST_F(SkillHelperTest, ExplosionsTakeTheirRadiusAndReturnToTheirPools) {
    StartUnarmed();
    for (const auto& [show, name] : {std::pair{&SkillHelper::ShowExplosionFx, "Explosion1Fx"},
                                     {&SkillHelper::ShowExplosionSmallFx, "Explosion2Fx"},
                                     {&SkillHelper::ShowSuperExplosionFx, "SuperExplosionFx"},
                                     {&SkillHelper::ShowVerticalExplosionFx, "ExplosionVerticalFx"}}) {
        // The second argument is the radius, and it must show up as the scale of the effect. The
        // wait afterwards needs the effect to leave the scene by itself.
        show({1, 2, 0}, 2);
        EXPECT_NEAR(Require(name).LocalScale().x, 2, 0.15) << name;
        EXPECT_TRUE(RunUntil([&] { return !Find(name); }, 2)) << name;
    }
}

}  // namespace
