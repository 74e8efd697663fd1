/*
 * Turns a compound price into a map of item to count, refusing duplicates rather than adding them
 * up.
 */
#include "progress/price.h"

#include "engine/core/register.h"

namespace command_processor {

ENGINE_REGISTER(Price)
ENGINE_REGISTER(CompoundPrice)

engine::OrderedMap<configs::ItemId, int> CompoundPrice::ToDictionary() const {
    engine::OrderedMap<configs::ItemId, int> counts;
    for (const Price& price : _items) {
        // `try_emplace` reports false for a repeat: 5 and then 3 of one item throws.
        if (!counts.try_emplace(price.ItemId(), price.Count()).second) {
            throw std::invalid_argument("A price names " + engine::EnumName(price.ItemId()) + " twice");
        }
    }
    return counts;
}

}  // namespace command_processor
