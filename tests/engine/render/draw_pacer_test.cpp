#include "engine/render/draw_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DrawPacerTest : public testing::Test {
protected:
    /// Runs at sixty frames a second and counts the pictures, each of which costs that much processor time.
    int PicturesIn(double seconds, double cost) {
        int pictures = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            _now.Time += 1.0 / 60;
            if (!_pacer.TakeTurn(_now)) continue;
            ++pictures;
            _now.CpuUsed += cost;
        }
        return pictures;
    }

    DrawPacer _pacer;
    DrawPacer::Moment _now{1000, 3};
};

TEST_F(DrawPacerTest, LeftAloneItDrawsWhatItsShareOfACorePaysFor) {
    constexpr double Dear = 0.03, Cheap = 0.001, Ruinous = 2;
    EXPECT_EQ(PicturesIn(DrawPacer::SecondsUntilRest, Dear), DrawPacer::SecondsUntilRest * 60);
    EXPECT_NEAR(PicturesIn(10, Dear) * Dear / 10, DrawPacer::RestingCoreShare, 0.02);
    EXPECT_GT(PicturesIn(10, Cheap), 580);
    EXPECT_NEAR(PicturesIn(10, Ruinous), 10 / DrawPacer::LongestGapSeconds, 2);

    _pacer.Stir();
    EXPECT_EQ(PicturesIn(1, Ruinous), 60);
}

}  // namespace
}  // namespace engine
