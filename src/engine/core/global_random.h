#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// The one generator behind everything that has no source of its own. The same seed gives the same draws everywhere.
class GlobalRandom {
public:
    using State = std::uint64_t;

    static void Seed(std::uint64_t seed);
    static State GetState();
    static void SetState(State state);

    /// In [0, 1).
    static float Value();
    static float Range(float min, float max);
    /// Like `Range`, but `max` can come up too.
    static float RangeInclusive(float min, float max);
    /// `max` is left out; an empty range gives `min`.
    static int Range(int min, int max);
    static Vector2 OnUnitCircle();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
};

}  // namespace engine
