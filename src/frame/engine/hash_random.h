#pragma once

#include "frame/engine/random.h"

namespace utils {

class IHash {
public:
    virtual ~IHash() = default;
    virtual std::uint32_t Hash(std::uint32_t value) const = 0;
};

/// A hash that makes one mixing pass for each byte of its input.
class HashBase : public IHash {
public:
    std::uint32_t Hash(std::uint32_t value) const override { return HashBytes(sizeof value, value); }

protected:
    virtual std::uint32_t HashBytes(int length, std::uint32_t value) const = 0;
};

/// The mixing steps of the one-at-a-time hash, with the whole value added in every pass.
class JenkinsHash final : public HashBase {
    std::uint32_t HashBytes(int length, std::uint32_t value) const override;
};

/// A random source whose next value is the hash of its last. `NextDouble` can give 1, and seed 0 gives only zeros.
class HashRandom final : public IRandom {
public:
    explicit HashRandom(std::uint32_t seed = 0) : _seed(seed), _next(seed) {}

    std::uint32_t GetSeed() const override { return _seed; }
    void SetSeed(std::uint32_t seed) override { *this = HashRandom(seed); }
    std::uint32_t GetCycle() const override { return _cycle; }
    void Reset() override { SetSeed(_seed); }

    double NextDouble() override;
    int NextRange(int min, int max) override;
    float NextRange(float min, float max) override;

private:
    JenkinsHash _generator;
    std::uint32_t _cycle = 0;
    std::uint32_t _seed;
    std::uint32_t _next;
};

}  // namespace utils
