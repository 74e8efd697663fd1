/*
 * Draws random numbers from a single 64-bit counter shared by all callers. Each draw advances it,
 * so the number and order of draws decide what comes next.
 */
#include "engine/core/global_random.h"

namespace engine {
namespace {

std::uint64_t current = 0;

// A counter passed through a bit mixer: every state is a good seed.
std::uint32_t Next() {
    std::uint64_t bits = current += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

}  // namespace

void GlobalRandom::Seed(std::uint64_t seed) {
    current = seed;
}
GlobalRandom::State GlobalRandom::GetState() {
    return current;
}
void GlobalRandom::SetState(State state) {
    current = state;
}

float GlobalRandom::Value() {
    // 24 bits fit a float exactly, so the largest result stays just below 1.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}
float GlobalRandom::Range(float min, float max) {
    return min + (max - min) * Value();
}

float GlobalRandom::RangeInclusive(float min, float max) {
    return min + (max - min) * (static_cast<float>(Next() >> 8) / 0xffffff);
}

int GlobalRandom::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 random bits to the span: half of their range with a span of 10 gives 5. A negative
    // span counts down from `min`.
    const auto offset = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vector2 GlobalRandom::OnUnitCircle() {
    return Rotated({1, 0}, Range(0.f, 360.f));
}

Vector2 GlobalRandom::InsideUnitCircle() {
    // The square root spreads points evenly over the area; a plain radius would crowd them at the
    // centre.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vector3 GlobalRandom::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SquaredLength(point) <= 1.f) return point;
    }
}

}  // namespace engine
