/*
 * Draws numbers within bounds and picks among weighted ranges, with the caller's source supplying
 * the randomness. The integer draw floors the float one, so reversed bounds are logged and give 0
 * there too.
 */
#include "frame/engine/random_utils.h"

#include <stdexcept>

#include "frame/services/log.h"
#include "frame/utils/math_extensions.h"

namespace utils {

std::string WeightRange::ToString() const {
    return fmt::format("  [{}:{}]  ", Min, Max);
}

float RandomUtils::RandomFromRange(IRandom& random, float min, float max) {
    if (min > max) {
        Log::Error("Random From Range: invalid arguments: min > max! Max: {} Min: {}", max, min);
        return 0;
    }
    return static_cast<float>(random.NextDouble() * double{max - min} + double{min});
}

int RandomUtils::RandomFromRange(IRandom& random, int min, int max) {
    return MathExtensions::Floor(RandomFromRange(random, static_cast<float>(min), static_cast<float>(max)));
}

// Expects adjoining ranges that start at 0, as the last `Max` serves as the total. Weights 1 and 3
// give [0:1] and [1:4]; a draw of 0.5 becomes 2 and picks index 1.
std::ptrdiff_t RandomUtils::PickRange(IRandom& random, std::span<const WeightRange> ranges) {
    const float total = ranges.empty() ? 0.f : ranges.back().Max;
    const float drawn = total * static_cast<float>(random.NextDouble());
    const auto hit = std::ranges::find_if(ranges, [drawn](const WeightRange& range) { return range.Contains(drawn); });
    if (hit != ranges.end()) return hit - ranges.begin();

    std::string message = fmt::format("Can't get random with weight: {} Pairs: ", drawn);
    for (const WeightRange& range : ranges) message += range.ToString();
    throw std::runtime_error(message);
}

}  // namespace utils
