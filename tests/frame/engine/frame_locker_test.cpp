/*
 * Checks a limiter that allows a number of activations per frame and can be locked for some
 * frames.
 */
#include "frame/engine/frame_locker.h"

#include "support/engine_test.h"

namespace helpers {
namespace {

using FrameLockerTest = support::EngineTest;

TEST_F(FrameLockerTest, ABudgetIsSpentPerFrame) {
    FrameLocker locker(4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(locker.Activate());
    EXPECT_FALSE(locker.CanActivate());
    EXPECT_FALSE(locker.Activate());
    // Goes through with the budget spent, and does not cut into the next frame's.
    locker.ForceActivate();
    Step();
    EXPECT_TRUE(locker.Activate());
}

TEST_F(FrameLockerTest, ALockHoldsOnlyItsFramesAndIsNotRenewedWhereItEnds) {
    FrameLocker locker(10);
    locker.Lock(1);
    EXPECT_FALSE(locker.Activate());
    Step();
    // Ignored, because the previous lock ends in this very frame.
    locker.Lock(1);
    EXPECT_TRUE(locker.Activate());
    Step();
    locker.Lock(3);
    // A shorter lock does not cut the longer one: it still holds after two frames and ends with
    // the third.
    locker.Lock(1);
    Step(2);
    EXPECT_FALSE(locker.CanActivate());
    Step();
    EXPECT_TRUE(locker.CanActivate());
    locker.Lock(0);
    EXPECT_TRUE(locker.CanActivate());
}

TEST_F(FrameLockerTest, AForcedActivationLiftsTheLock) {
    FrameLocker locker(2);
    locker.Lock(5);
    locker.ForceActivate();
    EXPECT_TRUE(locker.Activate());
}

}  // namespace
}  // namespace helpers
