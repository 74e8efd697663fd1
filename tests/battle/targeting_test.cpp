/*
 * Checks whom an enemy chases, the hero or another registered target. The fixture gives
 * EnemyTargetManager the hero, a movable post and an empty reference, and the tests ask it
 * directly through GetTarget or through the enemy's own Target(). Answers depend on earlier calls
 * and on time passed, so the order of the steps matters.
 */
#include "battle/managers/enemy_target_manager.h"
#include "support/battle_test.h"

namespace core {
namespace {

class TargetingTest : public support::BattleTest {
protected:
    void SetUp() override {
        StartLevel({.Armed = false});
        Hero().SetPosition({0, 0, 0});
        _post = SceneObject::Create("Post");
    }

    void PutPostAt(float x) {
        _post->SetPosition({x, 0, 0});
        Targets().SetTargets(10.f, std::array{Ref<SceneObject>(Hero().Node()), _post, Ref<SceneObject>()});
    }
    static EnemyTargetManager& Targets() { return Level().EnemyTargetManager(); }

    Ref<SceneObject> _post;
};

TEST_F(TargetingTest, EnemyNearTheHeroChasesTheHeroAndOtherwiseWhatIsNearest) {
    const auto enemy = SpawnEnemy("Grub", {30, 0});
    const struct {
        // The radius around the hero is 10. At 9 the hero wins although the post is 1 away; at 12
        // against 12 the tie goes to the post; 11 against 12 goes to the hero.
        float Enemy, Post;
        bool ChasesPost;
    } cases[]{{9, 10, false}, {12, 24, true}, {11, 23, false}, {30, 20, true}};
    for (const auto& [enemyX, postX, chasesPost] : cases) {
        PutPostAt(postX);
        EXPECT_EQ(Targets().GetTarget({enemyX, 0, 0}, *enemy) == _post, chasesPost) << enemyX;
    }
    // Neither the hero nor the empty reference counts in the list.
    EXPECT_EQ(Targets().Targets().size(), 1u);

    enemy->Target().Reset();
    EXPECT_FALSE(enemy->Target().IsTargetIsPlayer(enemy->Position()));
    _post->Destroy();
    Advance(0.3);
    EXPECT_TRUE(enemy->Target().IsTargetIsPlayer(enemy->Position()));
    EXPECT_TRUE(Targets().Targets().empty());
}

TEST_F(TargetingTest, EnemiesThatFollowTheHeroAroundKeepThreeFifthsOnTheHero) {
    PutPostAt(40);
    const auto follower = SpawnEnemy("Grub", {0, 3}, TeleportMode::Around);
    const auto settler = SpawnEnemy("Grub", {40, 3});
    Targets().LateUpdate();
    Targets().LateUpdate();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(follower->Target().IsTargetIsPlayer(follower->Position()));
        ASSERT_FALSE(settler->Target().IsTargetIsPlayer(settler->Position()));
    }
    Targets().LateUpdate();

    EXPECT_TRUE(Targets().GetTarget({40, 0, 0}, *settler) == _post);
    // The same question is answered first with the hero and then with the post, so these calls
    // can't be swapped or repeated.
    EXPECT_FALSE(Targets().GetTarget({40, 0, 0}, *follower) == _post);
    EXPECT_TRUE(Targets().GetTarget({40, 0, 0}, *follower) == _post);
}

TEST_F(TargetingTest, PriorityActorHoldsForAboutItsTime) {
    const auto enemy = SpawnEnemy("Grub", {30, 0});
    const auto actor = SpawnEnemy("Grub", {60, 0});
    actor->SetActorId("convoy");
    const auto chasesHero = [&] { return enemy->Target().IsTargetIsPlayer(enemy->Position()); };

    // An id that nobody here bears and a time of zero both leave the enemy on the hero.
    enemy->Target().SetPriorityActor({"nobody", 1.f});
    enemy->Target().SetPriorityActor({"convoy", 0.f});
    EXPECT_TRUE(chasesHero());
    enemy->Target().SetPriorityActor({"convoy", 1.f});
    Advance(0.45);
    EXPECT_FALSE(chasesHero());
    // This makes 1.55 seconds against a hold of 1.
    Advance(1.1);
    EXPECT_TRUE(chasesHero());
}

}  // namespace
}  // namespace core
