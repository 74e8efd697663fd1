/*
 * Produces repeatable numbers by feeding the last hash back in as the next input and scaling it to
 * a fraction. Both ranged draws go through `NextDouble`, so each advances the cycle by one.
 */
#include "frame/engine/hash_random.h"

#include <limits>

namespace utils {

std::uint32_t JenkinsHash::HashBytes(int length, std::uint32_t value) const {
    std::uint32_t hash = 0;
    for (int pass = 0; pass < length; ++pass) {
        hash += value;
        hash += hash << 10;
        hash ^= hash >> 6;
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    return hash + (hash << 15);
}

double HashRandom::NextDouble() {
    _next = _generator.Hash(_next);
    ++_cycle;
    return _next / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
}

int HashRandom::NextRange(int min, int max) {
    // Widened to double before subtracting, since the span of two distant ints may not fit an int.
    return static_cast<int>(NextDouble() * (static_cast<double>(max) - min) + min);
}

float HashRandom::NextRange(float min, float max) {
    return static_cast<float>(NextDouble() * double{max - min} + double{min});
}

}  // namespace utils
