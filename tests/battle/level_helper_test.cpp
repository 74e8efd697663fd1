/*
 * Checks the helpers that choose places around the hero and that fly an object to a moving target.
 * Both are run in a started level, the flight over game time so that its target can be moved or
 * destroyed midway.
 */
#include "battle/utils/level_helper.h"
#include "battle/utils/visual_effects.h"
#include "support/battle_test.h"

namespace core {
namespace {

using LevelHelperTest = support::BattleTest;

TEST_F(LevelHelperTest, PositionsNearTheHeroKeepOnlyThoseThatPass) {
    StartLevel();
    std::vector<Vector3> positions;
    LevelHelper::GetPositionsNearPlayer(positions, 6);
    EXPECT_EQ(positions.size(), 6u);

    const Vector3 hero = Hero().Position();
    const auto right = [hero](Vector3 position) { return position.x > hero.x; };
    // The number asked for is the number of candidates, not of results. Rejected ones are not
    // replaced, so with a filter that passes one side of the hero fewer than 40 come back.
    LevelHelper::GetPositionsNearPlayer(positions, 40, right);
    EXPECT_FALSE(positions.empty());
    EXPECT_LT(positions.size(), 40u);
    EXPECT_TRUE(std::ranges::all_of(positions, right));

    // The vector still holds the previous results here, so finding it empty shows that a call
    // discards old contents even when nothing passes.
    LevelHelper::GetPositionsNearPlayer(positions, 6, [](Vector3) { return false; });
    EXPECT_TRUE(positions.empty());
}

TEST_F(LevelHelperTest, FlightFollowsItsTargetAndStopsWhereItIsWhenTheTargetGoes) {
    StartLevel();
    const Curve linear = Curve::Linear(0.f, 0.f, 1.f, 1.f);
    for (const bool targetGoes : {false, true}) {
        const auto item = SceneObject::Create("Item");
        const auto target = SceneObject::Create("Target");
        target->SetPosition({10, 0, 0});
        const Task<> flight = VisualEffects::Move(item, target, 1.f, linear);
        Advance(0.5);
        // The target moves before it may be destroyed, so the next step of the flight still takes
        // up its new height in both runs.
        target->SetPosition({10, 10, 0});
        if (targetGoes) target->Destroy();
        Step();
        const Vector3 halfway = item->Position();
        // Halfway along a linear curve towards y = 10 gives 5. The tolerance covers the extra
        // frame after the half second.
        EXPECT_NEAR(halfway.y, 5.f, 0.3f);
        // The flight has to complete even with its target gone, or this wait would not return. The
        // item then rests where it was.
        Await(flight);
        EXPECT_EQ(item->Position(), targetGoes ? halfway : Vector3(10, 10, 0));
    }
}

}  // namespace
}  // namespace core
