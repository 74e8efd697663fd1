#pragma once

#include <vector>

#include "frame/prelude.h"

namespace pilot {

/// Decides which way to walk, from what a player could see: it tries a fan of directions, imagines the next second of
/// each, and takes the one with the least danger and the most to pick up.
class Steering {
public:
    /// A unit vector, or zero to stand still.
    Vector2 Choose();

private:
    struct Threat {
        Vector2 Position;
        Vector2 Velocity;
        Vector2 Extents;
        float Weight;
    };
    struct Lure {
        Vector2 Position;
        float Worth;
    };

    void Look();
    float Danger(Vector2 velocity) const;
    float Gain(Vector2 direction) const;
    bool IsBlocked(Vector2 direction) const;

    Vector2 _hero;
    Vector2 _heading;
    std::vector<Threat> _threats;
    std::vector<Lure> _lures;
};

}  // namespace pilot
