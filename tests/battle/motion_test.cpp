/*
 * Checks two pieces of motion arithmetic without a level: a spring-like filter that follows a
 * value or an angle, and the calculation of where to aim at a moving target. Both are judged by
 * simulating the outcome, not by comparing formulas.
 */
#include <gtest/gtest.h>

#include "battle/utils/aiming_helper.h"
#include "battle/utils/second_order_dynamics.h"

namespace core {
namespace {

TEST(SecondOrderDynamics, SettlesOnItsTargetAtShortAndLongStepsAndOvershootsOnlyWhenUnderdamped) {
    for (const bool precise : {false, true}) {
        // A step of zero must leave the value at its start of 1 and not divide by the step. The
        // others add up to at least 4 seconds, long enough to settle on 5.
        for (const float step : {0.f, 0.01f, precise ? 0.1f : 0.5f}) {
            SecondOrderDynamics::V3 filter({2.f, 1.f, 0.f}, Vector3(1.f), precise);
            Vector3 value;
            for (int i = 0; i < 400; ++i) value = filter.Update(Vector3(5.f), step);
            EXPECT_NEAR(value.z, step == 0.f ? 1.f : 5.f, 1e-3f) << precise << ' ' << step;
        }
    }
    const auto peak = [](float damping) {
        SecondOrderDynamics::S filter(2.f, damping, 0.f, 0.f, false);
        float highest = 0.f;
        for (int i = 0; i < 400; ++i) highest = std::max(highest, filter.Update(1.f, 0.005f));
        return highest;
    };
    EXPECT_NEAR(peak(1.f), 1.f, 0.01f);
    // For damping 0.3 the theoretical overshoot is exp(-0.3π / sqrt(1 - 0.09)), about 0.37 above
    // the target of 1.
    EXPECT_NEAR(peak(0.3f), 1.37f, 0.03f);
}

TEST(SecondOrderDynamics, AnglesTurnTheShortWayRound) {
    // Starts at -10, the same as 350. The short way to 10 is 20 degrees through zero, so a value
    // between 10.5 and 350 would mean it turned the long way.
    SecondOrderDynamics::A filter(2.f, 1.f, 0.f, -10.f, false);
    float angle = 0.f;
    for (int i = 0; i < 200; ++i) {
        angle = filter.Update(10.f, 0.01f);
        ASSERT_TRUE((angle >= 350.f && angle <= 360.f) || (angle >= 0.f && angle < 10.5f)) << angle;
    }
    EXPECT_NEAR(angle, 10.f, 0.01f);
}

// The target starts 10 away. Speed alone does not decide: at 5, equal to the bullet, (-5, 0) and
// (-3, 4) come closer and are met, while (5, 0) and (0, 5) are not. At rest the hit comes after
// 0.2 seconds of aiming plus 10 / 5 of flight, so 2.2 seconds.
TEST(AimingHelper, BulletMeetsTheTargetOrThereIsNoShot) {
    constexpr float BulletSpeed = 5.f;
    const struct {
        Vector2 Velocity;
        bool Hits;
    } cases[]{{{0, 0}, true},  {{0, 3}, true},  {{2, -1}, true}, {{-3, 4}, true}, {{-5, 0}, true},
              {{5, 0}, false}, {{0, 5}, false}, {{8, 0}, false}, {{0, 9}, false}};
    const Vector2 shooter(1, 1), target(11, 1);

    for (const auto& [velocity, hits] : cases) {
        SCOPED_TRACE(testing::Message() << velocity.x << ", " << velocity.y);
        AimingHelper aim(shooter, BulletSpeed);
        ASSERT_EQ(aim.Aim(target, velocity, 0.2f), hits);
        if (!hits) continue;

        for (const float muzzle : {0.f, 1.f}) {
            aim.ApplyBulletOffset(muzzle);
            const Vector2 direction(std::cos(aim.AimAngle), std::sin(aim.AimAngle));
            // The target moves during the whole time to the hit, but the bullet flies only after
            // the aiming time and starts at the muzzle distance.
            const Vector2 bullet = shooter + direction * (muzzle + BulletSpeed * (aim.TimeToHit - aim.AimTime));
            EXPECT_LT(engine::Length(bullet - (target + velocity * aim.TimeToHit)), 0.05f) << muzzle;
        }
    }
}

}  // namespace
}  // namespace core
