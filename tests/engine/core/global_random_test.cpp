#include "engine/core/global_random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The states before the lowest and the highest draw that a float can tell apart.
constexpr GlobalRandom::State BeforeTheBottomDraw = 0x61c8864680b583eb;
constexpr GlobalRandom::State BeforeTheTopDraw = 0x597afca31cdde4c2;

float DrawAfter(GlobalRandom::State state, float (*draw)(float, float)) {
    GlobalRandom::SetState(state);
    return draw(20.f, 100.f);
}

TEST(GlobalRandomDraws, AnInclusiveFloatDrawReachesBothEndsAndAPlainOneStopsShortOfTheTop) {
    const GlobalRandom::State state = GlobalRandom::GetState();
    EXPECT_EQ(DrawAfter(BeforeTheBottomDraw, &GlobalRandom::RangeInclusive), 20.f);
    EXPECT_EQ(DrawAfter(BeforeTheTopDraw, &GlobalRandom::RangeInclusive), 100.f);
    EXPECT_EQ(DrawAfter(BeforeTheBottomDraw, &GlobalRandom::Range), 20.f);
    EXPECT_LT(DrawAfter(BeforeTheTopDraw, &GlobalRandom::Range), 100.f);
    GlobalRandom::SetState(state);
}

}  // namespace
}  // namespace engine
