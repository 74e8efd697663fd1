#pragma once

#include <optional>

#include "frame/prelude.h"

namespace pilot {

/// Somewhere to be.
struct Objective {
    Vector2 Position;
    /// Anywhere this near will do.
    float Reach = 0.f;
    /// How much it matters, on the scale of a pickup's worth.
    float Urge = 0.f;
    /// The thing itself, by which one objective is told from the next.
    Ref<SceneObject> Node;
};

/// What the screen asks of the player now: a boss, or else what an arrow points at, a turret to charge, an item to
/// gather or an elite.
std::optional<Objective> FindObjective();

}  // namespace pilot
