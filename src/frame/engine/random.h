#pragma once

#include <cstdint>

namespace utils {

/// A source of random numbers that repeats from its seed and counts what it has given.
class IRandom {
public:
    virtual ~IRandom() = default;

    virtual std::uint32_t GetSeed() const = 0;
    /// Starts over from a new seed.
    virtual void SetSeed(std::uint32_t seed) = 0;
    /// Numbers given since the last reset.
    virtual std::uint32_t GetCycle() const = 0;
    /// Starts over from the current seed.
    virtual void Reset() = 0;

    virtual double NextDouble() = 0;
    /// `max` is excluded.
    virtual int NextRange(int min, int max) = 0;
    virtual float NextRange(float min, float max) = 0;
};

}  // namespace utils
