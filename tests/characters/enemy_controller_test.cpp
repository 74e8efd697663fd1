/*
 * Lets enemies loose on the hero and checks how they walk, bite, slow down, die, drop loot and
 * come back from the pool. Most tests spawn a dummy chaser with round numbers, a top speed of 1
 * and a bite every 0.5 s, so that distances and times can be worked out in the head. Speed is read
 * from the physics body and the animation from track 0 of the skeleton. Tolerances leave room for
 * the simulation advancing in steps.
 */
#include "battle/items/field_item_base.h"
#include "battle/level/level_map.h"
#include "battle/managers/enemies_manager.h"
#include "characters/base/fx/character_die_fx.h"
#include "characters/base/fx/damage_count_fx.h"
#include "characters/character_fixture.h"
#include "engine/animation/animation_set.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"

namespace {

using core::FiledItemType;
using core::TeleportMode;

// Adds readings of an enemy's actual speed and current clip, taken from the body and the skeleton
// and not from the controller's own idea of its state.
class EnemyTest : public CharacterTest {
protected:
    static float SpeedOf(const core::EnemyControllerBase& enemy) {
        return engine::Length(enemy.Rigidbody()->Velocity());
    }

    static bool Plays(const core::EnemyControllerBase& enemy, const std::string& clip) {
        const auto skeleton = enemy.Visual()->Get<engine::Skeleton>();
        return skeleton->Current(0).Clip == skeleton->Animations().FindClip(clip);
    }
};

TEST_F(EnemyTest, AChaserWalksUpStandsAndBitesOnItsCooldown) {
    const auto enemy = SpawnDummy({2.5f, 0});
    std::vector<float> bites;
    Hero().AddOnHitListener(engine::Unowned([&](auto type, Ref<core::CharacterControllerBase> dealer, float) {
        EXPECT_EQ(type, core::CharacterControllerBase::DamageType::Melee);
        EXPECT_EQ(dealer, enemy);
        bites.push_back(Clock::Now());
    }));
    Advance(1);
    // About 1.5 units are still left to walk, so it is at top speed.
    EXPECT_NEAR(SpeedOf(*enemy), 1.f, 0.05f);
    EXPECT_TRUE(enemy->FacesLeft());

    ASSERT_TRUE(RunUntil([&] { return bites.size() == 2; }, 4));
    // The gap is the dummy's contact cooldown of 0.5 s, give or take a few steps.
    EXPECT_NEAR(bites[1] - bites[0], 0.5f, 0.04f);
    EXPECT_EQ(enemy->Rigidbody()->Mass(), enemy->MassWhenStay());
    EXPECT_TRUE(Plays(*enemy, "Idle"));

    // The hero lands on the far side of the chaser, more than the 1.5 units that it can walk
    // before the check, so it has to turn round and cannot bite.
    Hero().SetPosition(Hero().Position() + Vector3(4, 0, 0));
    Advance(1.5);
    EXPECT_EQ(bites.size(), 2u);
    EXPECT_NEAR(enemy->Rigidbody()->Velocity().x, 1.f, 0.1f);
}

TEST_F(EnemyTest, AChaserKilledInMidBiteStaysDown) {
    const auto enemy = SpawnDummy({0.8f, 0});
    // As the skill that strikes back does, from inside the physics step.
    Hero().AddOnHitListener(engine::Unowned([&](auto, auto, float) { enemy->Hit(1000); }));
    ASSERT_TRUE(RunUntil([&] { return enemy->IsDead(); }, 3));
    // Shorter than the death animation of 0.2 s, so the clip must still be running. The bite that
    // was under way must not put the enemy back to standing or walking.
    Advance(0.1);
    EXPECT_TRUE(Plays(*enemy, "Death"));
}

TEST_F(EnemyTest, AChaserSlidesAroundWhatIsInItsWay) {
    // Rock, hero and chaser lie on one line, so the straight way is blocked. The near edge of the
    // rock is 1.4 from the hero, and 0.9 is reached only past it.
    const auto rock = Spawn(R"({"layer": "LevelObjects", "components": {"CircleCollider": {"_radius": 0.6}}})");
    rock->SetPosition(Hero().Position() + Vector3(2, 0, 0));
    const auto enemy = SpawnDummy({3.2f, 0});
    EXPECT_TRUE(RunUntil([&] { return DistanceToHero(*enemy) < 0.9f; }, 6));
}

TEST_F(EnemyTest, ASlowDownIsNeitherDeepenedNorLengthenedByASecond) {
    const auto enemy = SpawnDummy({0, 6}, R"({"_slowDownMultiplier": 0.5})");
    enemy->SlowDown(0.2f, 1.f);
    enemy->SlowDown(0.f, 10.f);
    Advance(0.9);
    // The multiplier of 0.5 halves the loss: 1 - 0.8 * 0.5 = 0.6. The second call would have given
    // 0.5, which is outside the tolerance.
    EXPECT_NEAR(SpeedOf(*enemy), 0.6f, 0.05f);
    EXPECT_TRUE(Find("SlowedDownFx"));
    Advance(1);
    // 1.9 s have passed: the first slow-down ended after its one second, and the ten of the second
    // call were not added.
    EXPECT_NEAR(SpeedOf(*enemy), 1.f, 0.05f);
    EXPECT_FALSE(Find("SlowedDownFx"));
}

TEST_F(EnemyTest, BrushingTheHeroDoesNotFlingASlowedChaser) {
    const auto enemy = SpawnDummy({0, 3});
    const Vector3 home = Hero().Position();
    enemy->SlowDown(0.5f, 10.f);
    // Half a unit away the chaser stops to bite, and when the hero goes home it sets off again.
    // That change must not push it beyond its slowed speed of 0.5.
    Hero().SetPosition(enemy->Position() - Vector3(0, 0.5f, 0));
    ASSERT_TRUE(RunUntil([&] { return Plays(*enemy, "Idle"); }, 0.2));
    Hero().SetPosition(home);
    Advance(0.25);
    EXPECT_LT(SpeedOf(*enemy), 0.55f);
}

TEST_F(EnemyTest, AHitFlashesAndSquashesAndWearsOff) {
    const auto enemy = SpawnDummy({0, 5});
    enemy->Hit(1.f);
    Step(5);
    EXPECT_GT(enemy->ColorController->BlinkAmount(), 0.f);
    EXPECT_NE(enemy->Visual()->LocalScale(), Vector3(1.f));
    Advance(1);
    // Compared exactly, so no rest of the flash or the squash may remain.
    EXPECT_EQ(enemy->ColorController->BlinkAmount(), 0.f);
    EXPECT_EQ(enemy->Visual()->LocalScale(), Vector3(1.f));
}

TEST_F(EnemyTest, LootDropsOnceAfterTheDeathAnimationEachSlotInItsOwnPlace) {
    // The chances leave nothing to luck: Heal against a Bomb of 0, then a slot that yields
    // nothing, then an empty one. With the crate added below, two items are due.
    const auto enemy = SpawnDummy({0, 6}, R"({"_fieldItemsOnDie": [{"Heal": 1, "Bomb": 0}, {"Nothing": 1}, {}]})");
    enemy->SetAdditionalFieldItemsOnDie({{{FiledItemType::BossCrate, 1.f}}});
    const std::size_t before = Showing<core::FieldItemBase>().size();
    enemy->InstantKill();
    EXPECT_TRUE(Showing<core::DamageCountFx>().empty());
    EXPECT_TRUE(Showing<core::CharacterDieFx>().empty());
    Advance(0.1);
    // Killing it again during the 0.2 s death animation must neither drop the loot early nor drop
    // it twice.
    enemy->InstantKill();
    EXPECT_EQ(Showing<core::FieldItemBase>().size(), before);

    Advance(0.5);
    const auto items = Showing<core::FieldItemBase>();
    ASSERT_EQ(items.size(), before + 2);
    EXPECT_EQ(items[before]->ItemType(), FiledItemType::Heal);
    EXPECT_EQ(items[before + 1]->ItemType(), FiledItemType::BossCrate);
    EXPECT_NE(items[before]->Node().Position(), items[before + 1]->Node().Position());
    EXPECT_TRUE(enemy->IsIdle());
    EXPECT_EQ(Level().EnemiesManager().EnemiesCount(), 0);
}

TEST_F(EnemyTest, NothingOfOneLifeReachesTheNext) {
    const auto enemy = SpawnDummy({0.7f, 0});
    Advance(0.2);
    const int firstLife = enemy->UniqueId();
    enemy->Hit(1.f, {}, {}, false, /*hasBleed=*/true, 5.f, 100.f);
    // Bites, a long bleed and a short slow-down are all pending when the killing hit lands, and
    // none of them may act on the enemy afterwards.
    enemy->SlowDown(0.f, 0.05f);
    enemy->Hit(1000.f);
    Advance(0.15);
    // The slow-down ran out while the enemy was dying, and its end must not start the walk again.
    EXPECT_TRUE(Plays(*enemy, "Death"));
    ASSERT_TRUE(RunUntil([&] { return enemy->IsIdle(); }, 1));

    // The pool hands out its oldest instance first.
    while (enemy->IsIdle()) {
        // Dummy1 is the id that the fixture gave to this test's first dummy. Other instances are
        // destroyed until the one under test comes out again.
        const auto next = SpawnEnemy("Dummy1", {0, 3});
        if (next != enemy) next->Node().Destroy();
    }
    Advance(1);
    EXPECT_NE(enemy->UniqueId(), firstLife);
    EXPECT_EQ(enemy->Health(), 100.f);
    EXPECT_TRUE(Plays(*enemy, "Walk"));
    EXPECT_NEAR(SpeedOf(*enemy), 1.f, 0.05f);
    // Contact damage must work again too: from 3 units away the chaser needs less than the 4 s to
    // arrive and bite.
    const float health = Hero().Health();
    EXPECT_TRUE(RunUntil([&] { return Hero().Health() < health; }, 4));
}

TEST_F(EnemyTest, OnlyChasersThatAreOutOfSightAndAllowedToAreBroughtBack) {
    Level().LevelMap()->Node().Find("Ground/Home/Obstacles")->SetActive(false);  // one may take the place by chance
    // At this speed 4.2 s of walking cover about 0.04 units, so any larger change of place is a
    // teleport.
    constexpr auto Still = R"({"_speed": 0.01})";
    const auto around = SpawnDummy({0, 40}, Still, TeleportMode::NotSet);
    const auto sameSide = SpawnDummy({-40, 0}, Still, TeleportMode::Direction);
    const auto never = SpawnDummy({40, 0}, Still, TeleportMode::None);
    const auto visible = SpawnDummy({3, 0}, Still, TeleportMode::Around);
    Advance(4.2);
    // NotSet brings the enemy back just as a teleporting mode does, while None keeps it at 40.
    EXPECT_LT(DistanceToHero(*around), 20.f);
    EXPECT_NEAR(sameSide->Position().x - Hero().Position().x, -8.f, 0.1f);
    EXPECT_NEAR(DistanceToHero(*never), 40.f, 0.1f);
    EXPECT_NEAR(DistanceToHero(*visible), 3.f, 0.1f);
}

TEST_F(EnemyTest, ASwarmerKeepsItsCourseAndDiesWellPastThePlayer) {
    const auto swarmer = SpawnEnemy("FlitterSwarm", {0, 5});
    // The swarmer is already on its way to where the hero stood. It must go past him and not turn
    // after him.
    Hero().SetPosition(Hero().Position() + Vector3(3, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return swarmer->IsDead(); }, 20));
    EXPECT_LT(swarmer->Position().y - Hero().Position().y, -9.f);
    EXPECT_GT(DistanceToHero(*swarmer), 10.f);
}

}  // namespace
