#pragma once

#include "battle/managers/level_currency.h"

namespace core {

/// The idle mode's resource collected in the level.
class IdleResourcesManager final : public LevelCurrency {
public:
    explicit IdleResourcesManager(int levelId);
    void Increment(int val) { Add(static_cast<float>(val)); }
};

}  // namespace core
