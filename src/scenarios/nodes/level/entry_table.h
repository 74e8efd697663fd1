#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/ordered_map.h"

namespace level_scenarios {

/// A node's authored entries as the table that a manager takes. Entries that say they are not valid are left out, and a
/// key that comes twice throws.
template <class Entry, class Key, class ToValue>
auto EntryTable(const std::vector<Entry>& entries, Key Entry::* key, ToValue toValue) {
    engine::OrderedMap<Key, std::remove_cvref_t<std::invoke_result_t<ToValue, const Entry&>>> table;
    for (const Entry& entry : entries) {
        if constexpr (requires { entry.IsValid(); }) {
            if (!entry.IsValid()) continue;
        }
        if (!table.try_emplace(entry.*key, std::invoke(toValue, entry)).second) {
            throw std::invalid_argument("A scenario node lists the same key twice");
        }
    }
    return table;
}

}  // namespace level_scenarios
