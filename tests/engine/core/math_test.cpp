/*
 * Checks the number conversions and rotations of the math library, the latter within small
 * tolerances.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, ConversionsRoundHalvesToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    // Out of range values stop at the limits of int and NaN becomes 0, where a plain cast would be
    // undefined.
    EXPECT_EQ(CeilToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-Infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(std::nanf("")), 0);
}

TEST(Math, RotationsAgreeWithEachOther) {
    EXPECT_LT(Length(ToEuler(FromEuler({30, 200, 310})) - Vector3(30, 200, 310)), 1e-3f);
    EXPECT_LT(Length(AroundZ(90) * Vector3(1, 0, 0) - Vector3(0, 1, 0)), 1e-6f);
    // Straight down is included because it is parallel to the usual up axis.
    for (const Vector3& forward : {Vector3(1, 0, 0), Vector3(0, -1, 0), Normalized(Vector3(1, 2, 3))}) {
        EXPECT_LT(Length(Facing(forward) * Vector3(0, 0, 1) - forward), 1e-5f);
    }
}

}  // namespace
}  // namespace engine
