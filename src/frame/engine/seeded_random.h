#pragma once

#include <array>
#include <cstddef>

#include "frame/engine/random.h"

namespace utils {

/// Knuth's subtractive generator. Chest draws are recomputed from their seed, so this sequence must never change.
class SubtractiveGenerator final {
public:
    explicit SubtractiveGenerator(std::int32_t seed);

    /// In [0, 1).
    double NextDouble();
    /// In [min, max); `min` when the two are equal.
    int Next(int min, int max);

private:
    static constexpr size_t Length = 55;

    std::array<std::int32_t, Length + 1> _state{};  // Counted from 1.
    size_t _next = 0;
    size_t _lagged = 21;
};

/// The random source of a level, of a chest draw and of the hero-card split.
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(std::int32_t seed = 0) : _generator(seed), _seed(seed) {}

    std::uint32_t GetSeed() const override { return static_cast<std::uint32_t>(_seed); }
    /// Keeps the cycle count.
    void SetSeed(std::uint32_t seed) override;
    std::uint32_t GetCycle() const override { return _cycle; }
    void Reset() override { *this = SeededRandom(_seed); }

    double NextDouble() override;
    int NextRange(int min, int max) override;
    float NextRange(float min, float max) override;

private:
    SubtractiveGenerator _generator;
    std::int32_t _seed;
    std::uint32_t _cycle = 0;
};

}  // namespace utils
