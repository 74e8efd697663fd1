/*
 * Adds, subtracts and compares idle totals field by field. VehicleIndex is summed like the rates:
 * 1 and 2 give 3, so an addend holds a step in the index.
 */
#pragma once

#include "engine/core/fields.h"

namespace configs {

/// The vehicle and the daily production that a player's idle levels add up to.
struct IdleStats {
    int VehicleIndex = 0;
    float CoinsRate = 0.f;
    float IdleResourcesRate = 0.f;
    float HeroCardsRate = 0.f;

    IdleStats operator+(const IdleStats& other) const {
        // Filled by position, so the order must match the fields' declaration.
        return {VehicleIndex + other.VehicleIndex, CoinsRate + other.CoinsRate,
                IdleResourcesRate + other.IdleResourcesRate, HeroCardsRate + other.HeroCardsRate};
    }
    IdleStats operator-(const IdleStats& other) const {
        return {VehicleIndex - other.VehicleIndex, CoinsRate - other.CoinsRate,
                IdleResourcesRate - other.IdleResourcesRate, HeroCardsRate - other.HeroCardsRate};
    }
    // Rates are compared exactly, without a tolerance.
    bool operator==(const IdleStats&) const = default;
    ENGINE_RECORD(IdleStats, VehicleIndex, CoinsRate, IdleResourcesRate, HeroCardsRate)
};

}  // namespace configs
