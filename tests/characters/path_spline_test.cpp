/*
 * Checks how a follower finds the point to head for on a path. BuildPoints turns the given points
 * into a line, the tree finds the segment nearest to a position, and the cache moves on from there
 * along the line. The component does the same for a path placed in the scene, in world space, with
 * a line that takes some steps to build.
 */
#include "characters/allies/path_spline.h"

#include "frame/utils/math_utils.h"
#include "support/engine_test.h"

namespace {

using core::PathSpline;
using Points = std::vector<Vector2>;

TEST(PathSpline, LeadsAheadAndOnToTheNextSegment) {
    EXPECT_EQ(PathSpline::BuildPoints(Points{{0, 0}, {20, 0}}, 0, false, 3).Points, (Points{{0, 0}, {20, 0}}));
    // A single point makes no segment, so the follower is told to stay where it is.
    EXPECT_EQ(PathSpline::BuildPoints(Points{{1, 1}}, 0, false, 3).GetTargetPosition({5, 5}, 1, 3), Vector2(5, 5));

    const PathSpline::Cache corner({{0, 0}, {10, 0}, {10, 10}});
    // The lead is 3. From (2, 1) the nearest point is (2, 0), which gives (5, 0); from (8, 0) it
    // would be 11 and is cut at the corner.
    const std::pair<Vector2, Vector2> cases[] = {
        {{2, 1}, {5, 0}},        // beside the path
        {{8, 0}, {10, 0}},       // never round a corner
        {{9.5f, 0}, {10, 3}},    // until it is reached
        {{10, 9.5f}, {10, 10}},  // and no further than the end
    };
    for (const auto& [from, to] : cases) EXPECT_LT(engine::Length(corner.GetTargetPosition(from, 1, 3) - to), 1e-4f);
}

TEST(PathSpline, RoundsAClosedPathThroughAllItsPoints) {
    const Points diamond{{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {10, 0}};
    const Points line = PathSpline::BuildPoints(diamond, 0, true, 2).Points;
    EXPECT_GT(line.size(), 15u);
    for (const Vector2& point : diamond) {
        EXPECT_TRUE(std::ranges::any_of(line, [&](Vector2 p) { return engine::Length(p - point) < 1e-3f; }));
    }
    // Straight sides would come as near to the centre as 7.07, so a least distance of 8.75 shows
    // that the line is rounded.
    for (const Vector2& point : line) EXPECT_NEAR(engine::Length(point), 9.4f, 0.65f);
    // With 1 in place of 0 no points are added.
    EXPECT_EQ(PathSpline::BuildPoints(diamond, 1, true, 2).Points.size(), diamond.size());
}

TEST(PathSpline, TreeAgreesWithTryingEverySegment) {
    Points spiral;
    for (float turn = 0; turn < 75; ++turn) spiral.push_back(engine::Rotated({1 + turn / 5, 0}, turn * 25));
    const PathSpline::BoundingTree tree(spiral);
    // The origins wind outwards to about 20, beyond the spiral's radius of about 16, so positions
    // inside, between the turns and outside are all tried.
    for (float i = 0; i < 200; ++i) {
        const Vector2 origin = engine::Rotated({i / 10, 0}, i * 77);
        float nearest = engine::Infinity;
        for (std::size_t b = 1; b < spiral.size(); ++b) {
            nearest = std::min(nearest, utils::MathUtils::DistanceToSegment(origin, spiral[b - 1], spiral[b]));
        }
        EXPECT_EQ(tree.GetNearestSegment(origin).SquaredDistance, nearest);
    }
}

TEST(PathSpline, OfTwoEquallyNearSegmentsTheLaterFoundLeads) {
    // Three segments make a leaf, so the two halves of this line meet at (3, 0), where the right one is searched first.
    const PathSpline::Cache line({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    EXPECT_EQ(line.GetTargetPosition({3, 1}, 0.5f, 0.5f), Vector2(3.5f, 0));
    // No tie here: the nearest point is (2.5, 0), and a lead of 0.5 ends at the joint.
    EXPECT_EQ(line.GetTargetPosition({2.5f, 1}, 0.5f, 0.5f), Vector2(3, 0));
}

using PathSplineInScene = support::EngineTest;

TEST_F(PathSplineInScene, AnswersInWorldSpaceOnceTheSpeedsLineIsBuilt) {
    const auto path = Spawn(R"({"position": [5, 0], "rotation": 90,
        "components": {"PathSpline": {"_points": [[0, 0], [20, 0]]}}})")
                          ->Get<PathSpline>();
    // The line is not built yet, so the answer is the position that was passed in.
    EXPECT_EQ(path->GetTargetPosition({6, 1}, 1, 2.5f), Vector2(6, 1));
    Step(2);
    // Turned by 90 degrees the path runs upwards from (5, 0). The nearest point is (5, 1), and the
    // target lies further up the same line.
    EXPECT_LT(engine::Length(path->GetTargetPosition({6, 1}, 1, 1.5f) - Vector2(5, 7)), 1e-4f);

    path->GetTargetPosition({6, 1}, 1, 4);
    path->Node().Destroy();  // while it builds
    // Lets the build run on after its path is gone, which it has to survive.
    Step(3);
}

}  // namespace
