/*
 * Checks the numeric and plane-geometry helpers against worked values around zero, negatives,
 * halves, range ends and parallel lines. The tests share no state and can run in any order.
 * Functions that may find no point are compared with a point when there is one and tested as false
 * when there is none.
 */
#include <gtest/gtest.h>

#include <map>

#include "frame/utils/geometry_helper.h"
#include "frame/utils/line_util.h"
#include "frame/utils/math_utils.h"

namespace utils {
namespace {

using engine::Vector2;

TEST(MathExtensions, RoundsHalvesAwayFromZeroAndWrapsNegatives) {
    EXPECT_EQ(MathExtensions::Round(2.5f), 3);
    EXPECT_EQ(MathExtensions::Round(-2.5f), -3);
    // The step is 5, and 7.6 lies 2.4 from 10 but 2.6 from 5.
    EXPECT_EQ(MathExtensions::Round(7.6f, 5), 10);
    EXPECT_EQ(MathExtensions::Repeat(-1, 3), 2);
    EXPECT_EQ(MathExtensions::Repeat(7, 0), 7);
    EXPECT_EQ(MathExtensions::PingPong(3, 2), 1);
    EXPECT_EQ(MathExtensions::Digits(-100), 3);
    EXPECT_EQ(MathExtensions::ToClosestPoT(95), 64);
    EXPECT_EQ(MathUtils::RoundToNearestIntMultipleValue(14, 5), 10);
}

TEST(MathUtils, FastInvSqrtIsCloseAndFiniteAtZero) {
    for (float x = 1e-6f; x < 1e6f; x *= 1.07f) EXPECT_NEAR(MathUtils::FastInvSqrt(x) * std::sqrt(x), 1, 7e-4) << x;
    // An infinite result would make the product NaN, which equals nothing.
    EXPECT_EQ(MathUtils::FastInvSqrt(0) * 0, 0);
}

TEST(MathUtils, NearestPointsStayOnTheirShape) {
    // The distance is squared: the nearest point is the end (2, 0), so 3 * 3 + 4 * 4 = 25.
    EXPECT_EQ(MathUtils::DistanceToSegment({5, 4}, {0, 0}, {2, 0}), 25);
    EXPECT_EQ(MathUtils::DistanceToSegment({1, 3}, {0, 0}, {2, 0}), 9);
    EXPECT_EQ(MathUtils::DistanceToBounds({3, 0.5f}, {0, 0}, {1, 1}), 4);
    EXPECT_EQ(MathUtils::GetNearestPointOnRay({-3, 1}, {1, 0}, {1, 0}), Vector2(1, 0));
    // With t = 2 / 8, 3t² - 2t³ = 0.1875 - 0.03125.
    EXPECT_EQ(MathUtils::SmoothStep(0, 8, 2), 0.15625f);
    EXPECT_EQ(MathUtils::SmoothStep(0, 8, 9), 1);
}

TEST(MathUtils, AValueIsInRangeWhenEveryBoundHolds) {
    const std::map<CompareOperatorType, int> bounds{{CompareOperatorType::Greater, 1},
                                                    {CompareOperatorType::LessOrEqual, 3}};
    EXPECT_FALSE(MathUtils::IsValueInRange(1, bounds));
    EXPECT_TRUE(MathUtils::IsValueInRange(3, bounds));
    EXPECT_THROW(MathUtils::CompareValuesByOperator(1, CompareOperatorType{9}, 1), std::invalid_argument);
}

TEST(LineUtil, FindsCrossingsAndOverlaps) {
    EXPECT_EQ(LineUtil::IntersectLineSegments2D({0, 0}, {2, 2}, {0, 2}, {2, 0}), Vector2(1, 1));
    // The segments share x from 1 to 2, and the middle of the overlap is returned.
    EXPECT_EQ(LineUtil::IntersectLineSegments2D({0, 0}, {2, 0}, {3, 0}, {1, 0}), Vector2(1.5f, 0));
    EXPECT_FALSE(LineUtil::IntersectLineSegments2D({0, 0}, {1, 0}, {0, 1}, {1, 1}));
    EXPECT_FALSE(LineUtil::IntersectLineSegments2D({0, 0}, {1, 0}, {2, -1}, {2, 1}));
}

TEST(GeometryHelper, FindsWhereASegmentLeavesARectangle) {
    const auto exit = [](Vector2 end) {
        // The rectangle spans -4 to 4 across and -5 to 5 up, so the segment to (3, 3) ends inside
        // and has no exit.
        return helpers::GeometryHelper::RayToRectIntersection({0, 0}, end, {-4, -5, 8, 10});
    };
    EXPECT_EQ(exit({2, 10}), Vector2(1, 5));
    EXPECT_EQ(exit({2, -10}), Vector2(1, -5));
    EXPECT_EQ(exit({-8, 2}), Vector2(-4, 1));
    EXPECT_EQ(exit({8, 0}), Vector2(4, 0));
    EXPECT_FALSE(exit({3, 3}));
}

}  // namespace
}  // namespace utils
