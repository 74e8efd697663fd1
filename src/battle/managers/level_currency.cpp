#include "battle/managers/level_currency.h"

#include "battle/core.h"

namespace core {

LevelCurrency::LevelCurrency(float multPerLevel, int levelId) {
    for (int level = 0; level <= levelId; ++level) _levelMultiplier *= multPerLevel;
}

void LevelCurrency::Add(float amount) {
    if (Core::Instance().HasEnded()) return;  // a pickup that lands after the pay-out
    _count += amount * _levelMultiplier;
    _listeners.Emit(Count());
}

}  // namespace core
