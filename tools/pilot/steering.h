#pragma once

#include <vector>

#include "frame/prelude.h"
#include "objective.h"

namespace pilot {

/// Decides which way to walk, from what a player could see: it tries a fan of directions, imagines the next second of
/// each, and takes the one with the least danger, the most to pick up and the most done for the objective.
class Steering {
public:
    /// A unit vector, or zero to stand still.
    Vector2 Choose();

private:
    struct Threat {
        Vector2 Position;
        Vector2 Velocity;
        float Radius;
        float Weight;
    };
    struct Lure {
        Vector2 Position;
        float Worth;
    };

    void Look();
    void LookAtBodies();
    void LookAtWarnings();
    void UpdateObjective();

    float Score(Vector2 direction) const;
    float Danger(Vector2 velocity) const;
    float DangerOfGround(Vector2 place) const;
    float Gain(Vector2 direction) const;
    float Progress(Vector2 direction) const;
    bool IsBlocked(Vector2 direction) const;

    Vector2 _hero;
    Vector2 _heading;
    float _health = 1.f;  // as a share
    bool _inTitan = false;
    std::vector<Threat> _threats;
    std::vector<Lure> _lures;
    std::optional<Objective> _objective;
    float _objectiveSince = 0.f;
};

}  // namespace pilot
