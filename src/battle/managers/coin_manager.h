#pragma once

#include "battle/managers/level_currency.h"

namespace core {

/// The coins collected in the level.
class CoinManager final : public LevelCurrency {
public:
    explicit CoinManager(int levelId);
    /// Scaled by the hero's coin stat too.
    void Increment(int val);
};

}  // namespace core
