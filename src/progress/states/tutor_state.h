#pragma once

#include <algorithm>

#include "engine/core/fields.h"

namespace pp {

/// The tutorials that the player has finished, in that order.
class TutorState final {
public:
    bool IsTutorComplete(std::string_view id) const { return std::ranges::count(_completedTutors, id) > 0; }
    void Complete(std::string id) { _completedTutors.push_back(std::move(id)); }

private:
    std::vector<std::string> _completedTutors;
    ENGINE_RECORD(TutorState, _completedTutors)
};

using ITutorState = const TutorState;

}  // namespace pp
