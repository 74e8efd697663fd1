/*
 * Checks overlaps and casts of single shapes against geometry worked out by hand, without a scene
 * or a physics step. Both tests walk a table of cases and use SCOPED_TRACE so that a failure tells
 * which one it was.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Shape TurnedBox(Vector2 center, Vector2 size, float degrees) {
    return Shape::Box({center, Rotated({1, 0}, degrees)}, size);
}

TEST(Shape, OverlapsFollowTheOutlineAndNotTheBoundingBox) {
    // The beam's end lies 5 along the diagonal and its outermost corner at x = 3.89. The circle at
    // (4, 4) is 5.66 out, so a radius of 0.6 misses the end and 0.7 reaches it. The upright box
    // misses with its side at 4 and hits with it at 3.8.
    const Shape beam = TurnedBox({0, 0}, {10, 1}, 45);
    const std::pair<Shape, bool> cases[] = {
        {Shape::Circle({3, 3}, 0.1f), true},      {Shape::Circle({3, -3}, 1), false},
        {Shape::Circle({4, 4}, 0.6f), false},     {Shape::Circle({4, 4}, 0.7f), true},
        {TurnedBox({0, 0}, {10, 1}, -45), true},  {TurnedBox({2, -2}, {10, 1}, 45), false},
        {TurnedBox({5, 3.5f}, {2, 8}, 0), false}, {TurnedBox({4.8f, 3.5f}, {2, 8}, 0), true},
    };
    for (const auto& [other, overlaps] : cases) {
        SCOPED_TRACE(testing::Message() << other.Center.Position.x << ", " << other.Center.Position.y);
        EXPECT_EQ(beam.Overlaps(other), overlaps);
        // The answer must not depend on which shape is asked.
        EXPECT_EQ(other.Overlaps(beam), overlaps);
    }
}

TEST(Shape, CastsReportWhereTheyFirstTouch) {
    // Turned by 90 degrees, the 4 by 2 wall spans x from 4 to 6 and y from -2 to 2.
    const Shape ball = Shape::Circle({5, 0}, 1), wall = TurnedBox({5, 0}, {4, 2}, 90);
    // In the corner case the circle's centre is 0.6 above the corner, so with radius 1 it touches
    // 0.8 before it: 4 - 0.8 = 3.2. A cast that starts inside reports distance 0, its own origin
    // and a normal against the direction.
    const struct {
        const char* Name;
        Shape Target;
        Vector2 Origin;
        float Radius;
        std::optional<ShapeHit> Hit;
    } cases[] = {
        {"circle on circle", ball, {0, 0}, 1, ShapeHit{3, {4, 0}, {-1, 0}}},
        {"passing by", ball, {0, 2.1f}, 1, {}},
        {"behind", ball, {8, 0}, 1, {}},
        {"too far", ball, {-8, 0}, 1, {}},
        {"starting inside", ball, {5.5f, 0}, 0, ShapeHit{0, {5.5f, 0}, {-1, 0}}},
        {"ray on a side", wall, {0, 1.5f}, 0, ShapeHit{4, {4, 1.5f}, {-1, 0}}},
        {"circle on a side", wall, {0, 1.5f}, 1, ShapeHit{3, {4, 1.5f}, {-1, 0}}},
        {"circle on a corner", wall, {0, 2.6f}, 1, ShapeHit{3.2f, {4, 2}, {-0.8f, 0.6f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto hit = c.Target.Cast(c.Origin, c.Radius, {1, 0}, 10);
        ASSERT_EQ(hit.has_value(), c.Hit.has_value());
        // Past the assertion both are present or both are missing; a miss has nothing further to
        // compare.
        if (!hit || !c.Hit) continue;
        EXPECT_NEAR(hit->Distance, c.Hit->Distance, 1e-4);
        EXPECT_LT(Length(hit->Point - c.Hit->Point), 1e-4);
        EXPECT_LT(Length(hit->Normal - c.Hit->Normal), 1e-4);
    }
}

}  // namespace
}  // namespace engine
