/*
 * Maps a share of time to a share of movement. `Eased` settles both ends itself and then picks a
 * starting curve, which the `out` and `inOut` helpers mirror for the other forms, so a curve has
 * to be right only between the ends.
 */
#include "engine/tween/ease.h"

namespace engine {
namespace {

// Each family is written once, as it starts; its other two forms are mirror images.
float Sine(float t) {
    return 1.f - std::cos(t * Pi / 2.f);
}

// At `t` = 0 this is about -0.0005 rather than 0, which the early return in `Eased` covers.
float Elastic(float t) {
    constexpr float period = 0.3f;
    return std::exp2(10.f * (t - 1.f)) * std::cos((t - 1.f) * 2.f * Pi / period);
}

// Runs backwards from the end: `x` is 0 at `t` = 1 and 2.75 at `t` = 0. Each arc's height is the
// square of half its full width, so neighbours meet at 0.
float Bounce(float t) {
    const float x = (1.f - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    if (x < 1.f) return arc(0.f, 1.f);
    if (x < 2.f) return arc(1.5f, 0.25f);
    if (x < 2.5f) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;

    const auto out = [t](auto in) { return 1.f - in(1.f - t); };
    const auto inOut = [t](auto in) { return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f; };
    const auto quad = [](float x) { return x * x; };
    const auto cubic = [](float x) { return x * x * x; };
    // Below 0 until `x` reaches overshoot / (overshoot + 1), about 0.63 for the usual value.
    const auto back = [overshoot](float x) { return x * x * ((overshoot + 1.f) * x - overshoot); };
    // clang-format off
    switch (ease) {
        case Ease::Linear: return t;
        // The jump to 1 comes from the test at the top.
        case Ease::Step: return 0.f;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return out(Sine);
        case Ease::InOutSine: return (1.f - std::cos(t * Pi)) / 2.f;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return out(quad);
        case Ease::InOutQuad: return inOut(quad);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return out(cubic);
        case Ease::InOutCubic: return inOut(cubic);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return out(back);
        case Ease::InOutBack: return inOut(back);
        case Ease::InElastic: return Elastic(t);
        case Ease::OutElastic: return out(Elastic);
        case Ease::InOutElastic: return inOut(Elastic);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return out(Bounce);
        case Ease::InOutBounce: return inOut(Bounce);
    }
    // clang-format on
    return t;
}

}  // namespace engine
