#pragma once

#include <functional>
#include <vector>

#include "frame/configs/idle_config.h"
#include "idle/idle_state.h"

namespace idle {

/// What the idle screens and the idle scene all look up.
struct IdleHelper final {
    static const configs::IdleConfig& Config();
    static pp::IIdleState& State();
    /// Null at the last level.
    static const configs::IdleLevelConfig* NextLevel();

    /// The last entry whose threshold is at most `value`, or else the first. Throws for an empty list.
    template <class Entry>
    static const Entry& LastReached(const std::vector<Entry>& entries, int (Entry::*threshold)() const, int value) {
        const Entry* reached = &entries.at(0);
        for (const Entry& entry : entries) {
            if (std::invoke(threshold, entry) <= value) reached = &entry;
        }
        return *reached;
    }
};

}  // namespace idle
