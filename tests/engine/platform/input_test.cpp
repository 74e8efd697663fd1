/*
 * Checks touch input by posting raw events or pressing fingers and then reading the pointer state
 * frame by frame, and checks how a portrait view is fitted into a screen.
 */
#include "engine/platform/input.h"

#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using InputTest = support::EngineTest;
using enum TouchEvent::Kind;

TEST_F(InputTest, TapsQuickerThanAFrameAreEachSeenToBeginAndEnd) {
    for (const float x : {10.f, 20.f}) {
        Input::Post({Down, {x, 0.f}});
        Input::Post({Move, {x + 1.f, 0.f}});
        Input::Post({Up, {x + 2.f, 0.f}});
    }
    for (const float x : {10.f, 20.f}) {
        // The six queued events take four frames: a press ends its frame, while the move and the
        // lift share the next one, so Delta.x is 12 - 10 = 2.
        Step();
        EXPECT_TRUE(Input::PointerPressed());
        EXPECT_EQ(Input::PointerPosition().x, x);
        Step();
        ASSERT_TRUE(Input::PointerReleased());
        EXPECT_EQ(Input::Touches().front().Delta.x, 2.f);
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Input::SetMultiTouchEnabled(false);
    Press({1.f, 1.f}, 1);
    Press({2.f, 2.f}, 2);
    Release({2.f, 2.f}, 2);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition().x, 1.f);

    Input::SetMultiTouchEnabled(true);
    Press({3.f, 3.f}, 3);
    Input::CancelTouches();
    Step();
    // These are fingers 1 and 3; finger 2 went down while multi-touch was off, so it was not
    // counted.
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches().back().Phase, TouchPhase::Canceled);
}

TEST(WindowTest, TheViewStaysPortrait) {
    EXPECT_EQ(PortraitViewOf({540, 1260}), (PixelRect{0, 0, 540, 1260}));
    // A height of 1080 gets a width of 810, centred by a left edge at (1920 - 810) / 2 = 555.
    EXPECT_EQ(PortraitViewOf({1920, 1080}), (PixelRect{555, 0, 810, 1080}));
}

}  // namespace
}  // namespace engine
