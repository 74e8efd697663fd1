/*
 * Tries out the weapons of ranged enemies on the hero and measures the health they cost him. A
 * weapon comes either from a shooter whose gun is patched in as JSON, or straight from the pool
 * through Place, and then it does nothing until the test calls Play. Expected damage is worked out
 * from the number of hits and the hero's defence. Weapons go back to the pool after use, so
 * several tests check that timers and owners of an earlier life have no effect.
 */
#include "battle/managers/core_pooling_manager.h"
#include "battle/utils/level_helper.h"
#include "character_fixture.h"
#include "characters/base/fx/aim_line_fx.h"
#include "characters/enemies/enemy_poison_puddle.h"
#include "characters/enemies/weapons/enemy_bullet_grenade.h"
#include "characters/enemies/weapons/enemy_bullet_straight.h"
#include "characters/enemies/weapons/enemy_mine_base.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

using namespace core;

namespace {

// Gives each test a hero who can be hurt, and the means to arm a shooter, place a weapon and add
// up the damage.
class EnemyWeapons : public CharacterTest {
protected:
    EnemyWeapons() {
        // Hits during the hero's first moments of invulnerability would cost nothing and spoil the
        // sums. ASSERT_TRUE returns from its function and cannot be used in a constructor.
        EXPECT_TRUE(RunUntil([] { return !Hero().HasInvulnerability(); }));
    }

    /// A shooter that hardly moves, and stands for two seconds with that gun.
    Ref<EnemyControllerBase> SpawnShooter(Vector2 offset, std::string_view gun) {
        engine::Assets::Provide("Core/Tester", R"({"extends": "Core/Spitter", "components": {"EnemyShooterController": {
            "_speed": 0.01, "_shootingStateDuration": 2, "shootAnimBulletSpawnTime": 0.2, "_gun": {
                "_bullet": "Core/Enemies/Weapons/Spit", "_shootDistance": 5, "_shootBulletSpeed": 1,
                "_maxBulletDuration": 20, "_shootCooldown": {"_cooldown": 0.1}}}}})");
        // Laid over the defaults above, so a test needs to name just the fields that matter to it.
        // This must come before the spawn, which reads the result.
        engine::Assets::Patch("Core/Tester",
                              fmt::format(R"({{"components": {{"EnemyShooterController": {{"_gun": {}}}}}}})", gun));
        return SpawnEnemy("Tester", offset);
    }

    template <class T>
    static Ref<T> Place(const std::string& weapon, Vector2 offset) {
        const auto placed = Level().PoolingManager().Take<T>("Core/Enemies/Weapons/" + weapon);
        placed->Node().SetPosition(Hero().Position() + engine::ToVector3(offset));
        return placed;
    }

    static float Lost() { return Hero().HealthMax() - Hero().Health(); }
    // Defence is taken off each hit, not off the sum. This holds as long as the damage stays above
    // the defence by at least the minimum hit of 1.
    static float Hits(int count, float damage) { return static_cast<float>(count) * (damage - Hero().Defence()); }
};

TEST_F(EnemyWeapons, AShooterFiresItsLoadInRangeThenReloads) {
    const auto shooter = SpawnShooter({6, 0}, R"({"_bulletsCount": 2})");
    Advance(2.5);
    // The hero is 6 away and the gun reaches 5.
    EXPECT_TRUE(Showing<EnemyBulletStraight>().empty());

    shooter->SetPosition(Hero().Position() + Vector3(4.9f, 0, 0));
    ASSERT_TRUE(RunUntil([] { return Showing<AimLineFx>().size() == 1; }, 2));
    Advance(1.9);
    // With a cooldown of 0.1 s there was time for many more, so it is the load of two that stops
    // the gun.
    EXPECT_EQ(Showing<EnemyBulletStraight>().size(), 2u);
    EXPECT_TRUE(Showing<AimLineFx>().empty()) << "an empty gun aims no longer";
    ASSERT_TRUE(RunUntil([] { return Showing<EnemyBulletStraight>().size() == 3; }, 2));
    // At a speed of 1 the bullets need over four seconds for the way, so the first one arrives
    // about now.
    ASSERT_TRUE(RunUntil([] { return Lost() > 0.f; }, 3));
}

TEST_F(EnemyWeapons, AFanIsCentredOnTheTargetAndItsLinesDieWithTheShooter) {
    const auto shooter =
        SpawnShooter({0, -4}, R"({"$type": "EnemyGunAround", "_ammoCount": 3, "_shootAngle": 90, "_shootDistance": 5,
        "_bullet": "Core/Enemies/Weapons/Spit", "_shootBulletSpeed": 1, "_maxBulletDuration": 2})");
    ASSERT_TRUE(RunUntil([] { return !Showing<EnemyBulletStraight>().empty(); }, 3));
    std::set<int> headings;
    for (const auto& bullet : Showing<EnemyBulletStraight>()) {
        headings.insert(engine::RoundToInt(engine::AngleOf(bullet->Node().Get<engine::Body>()->Velocity())));
    }
    // The hero is straight above the shooter, at 90 degrees. Three bullets over an angle of 90 lie
    // 90 / 2 = 45 apart, with the middle one on the target.
    EXPECT_EQ(headings, (std::set{45, 90, 135}));
    EXPECT_EQ(Showing<AimLineFx>().size(), 3u);
    shooter->InstantKill();
    EXPECT_TRUE(Showing<AimLineFx>().empty());
}

TEST_F(EnemyWeapons, AGrenadeBurstsOnceUnlessABombTakesItOutOfTheAir) {
    const auto lob = [] {
        const Vector3 target = Hero().Position();
        Place<EnemyBulletGrenade>("Shell", {})->Play(target + Vector3(3, 0, 0), target, 1, 20, 1, 0).Forget();
    };
    lob();
    Advance(0.5);
    // Halfway through its flight of one second the grenade is at the top of its arc.
    EXPECT_NEAR(Showing<EnemyBulletGrenade>().at(0)->Node().Position().y - Hero().Position().y, 5, 0.05);
    LevelHelper::InstantKillEnemyBullets();
    lob();
    Advance(0.8);
    // The first grenade would have landed 0.5 s after the bomb, so it is really gone, while the
    // second is still in the air.
    EXPECT_EQ(Lost(), 0);
    Advance(1);
    EXPECT_EQ(Lost(), Hits(1, 20));
    EXPECT_TRUE(Showing<EnemyBulletGrenade>().empty());
}

TEST_F(EnemyWeapons, AVenomGrenadeLeavesAPuddleInsteadOfABurstOrAPush) {
    const Vector3 stood = Hero().Position();
    // The last argument would be an enormous push if the grenade burst, and the hero must not feel
    // any of it.
    Place<EnemyBulletGrenade>("Venom", {})->Play(stood + Vector3(3, 0, 0), stood, 0.5f, 20, 1, 50000).Forget();
    ASSERT_TRUE(RunUntil([] { return !Showing<EnemyPoisonPuddle>().empty(); }, 1));
    Advance(0.2);
    // A burst on top of the puddle would make it two hits.
    EXPECT_EQ(Lost(), Hits(1, 20)) << "only the puddle hurts, with the grenade's own damage";
    EXPECT_LT(engine::Length(Hero().Position() - stood), 0.01f);
}

TEST_F(EnemyWeapons, AMineGunLaysItsRowCentredOnItsEnemyOneMineAtATime) {
    // The cooldown of 10 s keeps a second row from mixing with the first.
    const auto layer = SpawnShooter({0, -4}, R"({"$type": "EnemyGunMine", "_mine": "Core/Enemies/Weapons/Mine",
        "_shootDistance": 5, "_shootCooldown": {"_cooldown": 10}, "_minesInOneShot": 3, "_delayBetweenMines": 0.1})");
    ASSERT_TRUE(RunUntil([] { return !Showing<EnemyMineBase>().empty(); }, 3));
    for (std::size_t laid = 1; laid <= 3; ++laid) {
        ASSERT_TRUE(RunUntil([&] { return Showing<EnemyMineBase>().size() == laid; }, 0.15)) << laid;
        // Half the delay between two mines: long enough to catch two laid at once, too short for
        // the next one to be due.
        Advance(0.05);
        EXPECT_EQ(Showing<EnemyMineBase>().size(), laid) << "mines come 0.1 s apart";
    }
    std::vector<float> offsets;
    for (const auto& mine : Showing<EnemyMineBase>())
        offsets.push_back(mine->Node().Position().x - layer->Position().x);
    // The scene need not list the mines from left to right.
    std::ranges::sort(offsets);
    // Gives -2.5, 0 and 2.5, so the middle mine lies on the enemy's own x.
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_NEAR(offsets[i], 2.5f * (static_cast<float>(i) - 1.f), 0.05f);
}

TEST_F(EnemyWeapons, GasHurtsOnlyInMidFlightWhateverItsLastLifeWas) {
    engine::Assets::Patch("Core/Enemies/Weapons/Gas", R"({"components": {"EnemyBulletGas": {
        "_enableColliderAfter": 0.5, "_disableColliderBeforeDestroy": 0.3}}})");
    const auto gas = Place<EnemyBulletGas>("Gas", {5, 0});
    gas->Play({1, 0}, 1.2f, 0, 20);
    Advance(0.3);
    // Cut short before its collider came on, with both timers of this life still to run.
    gas->ReturnToCache();
    // Takes instances from the pool until the same one comes out again, since a fresh one would
    // have no earlier life to show.
    ASSERT_TRUE(RunUntil([&] { return Place<EnemyBulletGas>("Gas", {5, 0}) == gas; }, 1));
    gas->Play({1, 0}, 2, 0, 20);
    // The second life lasts 2 s, so the collider is live from 0.5 to 1.7 and is checked at 0.4,
    // 0.7, 1.6 and 1.85. Timers left from the first life would switch it on at about 0.2 and off
    // at about 0.6, and fail the first two checks.
    for (const auto& [wait, isLive] : {std::pair{0.4, false}, {0.3, true}, {0.9, true}, {0.25, false}}) {
        Advance(wait);
        EXPECT_EQ(gas->Node().Get<engine::Collider>()->IsEnabled(), isLive);
    }
}

TEST_F(EnemyWeapons, AShardPassesThroughTheHeroAndBouncesOffWalls) {
    const auto wall = [this](Vector2 offset, const char* scale) {
        Spawn(fmt::format(R"({{"layer": "Fence", "scale": {}, "components": {{"BoxCollider": {{}}}}}})", scale))
            ->SetPosition(Hero().Position() + engine::ToVector3(offset));
    };
    wall({0, -2}, "[20, 1]");
    wall({-5, 0}, "[1, 20]");
    // Starts up and to the right of the hero, so its way leads through him to the floor, then to
    // the left wall, and from there up and away. Comparing signs of the velocity leaves the speed
    // out of it.
    const auto shard = Place<EnemyBulletStraight>("Shard", {1, 1});
    shard->Play({-1, -1}, 10, 6, 20);
    const auto heading = [&] { return glm::sign(shard->Node().Get<engine::Body>()->Velocity()); };
    EXPECT_TRUE(RunUntil([&] { return heading() == Vector2(-1, 1); }, 1));
    EXPECT_TRUE(RunUntil([&] { return heading() == Vector2(1, 1); }, 1));
    // Passing through him counts as one hit, however many steps the overlap lasts.
    EXPECT_EQ(Lost(), Hits(1, 20));
}

TEST_F(EnemyWeapons, MinesGoOffAfterTheirEnemyHasDied) {
    const auto owner = SpawnDummy({6, 0});
    Place<EnemyMineBase>("Mine", {0.5f, 0})->Play(owner);
    Place<EnemyMineBase>("Pod", {0, 6})->Play(owner);
    owner->InstantKill();
    Advance(1);
    // Neither the owner's death nor the first second sets the mines off.
    EXPECT_EQ(Lost(), 0);
    ASSERT_TRUE(RunUntil([] { return Showing<EnemyMineBase>().empty(); }, 5));
    EXPECT_GT(Lost(), 0);
    // One mine lay beside the hero and one 6 away: between them they must hurt him and leave
    // bullets flying.
    EXPECT_GT(Showing<EnemyBulletStraight>().size(), 1u);
}

TEST_F(EnemyWeapons, APoisonousDeathLeavesAPuddleThatHurtsAtItsRateAndDries) {
    SpawnDummy({0.9f, 0}, R"({"_afterDeathBehaviour": {"$type": "PoisonDeathBehaviour", "_duration": 1.3, "_radius": 1,
        "_baseDamage": 10, "_hitCooldown": 0.5, "_poisonPuddle": "Core/Enemies/Weapons/Puddle"}})")
        ->InstantKill();
    ASSERT_TRUE(RunUntil([] { return !Showing<EnemyPoisonPuddle>().empty(); }, 1));
    ASSERT_TRUE(RunUntil([] { return Showing<EnemyPoisonPuddle>().empty(); }, 3));
    // A puddle of 1.3 s with a hit every 0.5 s strikes at 0, 0.5 and 1.0, which makes three.
    EXPECT_EQ(Lost(), Hits(3, 10));
}

TEST_F(EnemyWeapons, EveryRangedEnemyOfTheGameGetsToUseItsWeapon) {
    for (const char* id : {"Spitter", "Gunner", "Lobber", "LobberMiner", "EliteSporecap"}) {
        const auto enemy = SpawnEnemy(id, {0, 6});
        const auto isArmed = [](const auto& bullet) { return bullet->IsKillableByBomb(); };
        EXPECT_TRUE(RunUntil([&] { return std::ranges::any_of(Showing<EnemyBulletBase>(), isArmed); }, 8)) << id;
        // An enemy still shooting, or a bullet left in the air, would pass for the next one's
        // shot.
        enemy->Node().SetActive(false);
        LevelHelper::InstantKillEnemyBullets();
    }
}

}  // namespace
