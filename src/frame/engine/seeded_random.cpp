/*
 * Generates seeded numbers by subtracting entries of a table of earlier results. The constructor
 * fills the table from the seed and stirs it; each draw then replaces one entry and scales it to a
 * fraction. `SeededRandom` adds a cycle count and builds a new table for each seed it is given.
 */
#include "frame/engine/seeded_random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "frame/services/log.h"

namespace utils {

namespace {

constexpr std::int64_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t SeedConstant = 161803398;

std::int32_t Subtract(std::int64_t a, std::int64_t b) {
    // The second remainder lifts negative differences into range: 3 - 5 gives 2147483645.
    return static_cast<std::int32_t>(((a - b) % Modulus + Modulus) % Modulus);
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) {
    // Widened before `abs`, because the lowest 32-bit seed has no positive counterpart. A seed and
    // its negative give the same numbers.
    std::int32_t previous = Subtract(SeedConstant, std::min(std::abs(std::int64_t{seed}), Modulus));
    std::int32_t current = 1;
    _state[Length] = previous;
    for (size_t i = 1; i < Length; ++i) {
        _state[21 * i % Length] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (size_t i = 1; i <= Length; ++i) _state[i] = Subtract(_state[i], _state[1 + (i + 30) % Length]);
    }
}

double SubtractiveGenerator::NextDouble() {
    // Both indexes run from 1 to `Length` and step together, so their distance around the table
    // stays fixed.
    _next = _next % Length + 1;
    _lagged = _lagged % Length + 1;
    _state[_next] = Subtract(_state[_next], _state[_lagged]);
    return _state[_next] / static_cast<double>(Modulus);
}

int SubtractiveGenerator::Next(int min, int max) {
    const auto span = static_cast<double>(std::int64_t{max} - min);
    // Truncates the offset, not the sum, so negative bounds round the same way: from -5 to 0, a
    // draw of 0.5 gives -5 + 2 = -3.
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * span));
}

void SeededRandom::SetSeed(std::uint32_t seed) {
    _seed = static_cast<std::int32_t>(seed);
    _generator = SubtractiveGenerator(_seed);
}

double SeededRandom::NextDouble() {
    ++_cycle;
    return _generator.NextDouble();
}

int SeededRandom::NextRange(int min, int max) {
    // Counted here because this draw bypasses `NextDouble`; the float version is counted there.
    ++_cycle;
    return _generator.Next(min, max);
}

float SeededRandom::NextRange(float min, float max) {
    if (min > max) {
        Log::Error("Random range float min > max");
        return max;
    }
    return (max - min) * static_cast<float>(NextDouble()) + min;
}

}  // namespace utils
