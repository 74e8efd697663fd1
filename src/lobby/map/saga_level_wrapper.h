#pragma once

#include <vector>

#include "frame/prelude.h"

namespace lobby {

class SagaMapLevel;

/// One level's place on the map.
struct SagaLevelWrapper final {
    /// Empty while the marker's chunk stands in another cycle.
    Ref<SagaMapLevel> Level;
    /// The road from the level before.
    std::vector<Vector3> Waypoints;
    Vector3 Position{0.f};
    int Index = -1;
    /// -1 for an index that no level has.
    int Id = -1;
};

}  // namespace lobby
