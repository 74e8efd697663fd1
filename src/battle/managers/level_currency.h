#pragma once

#include "frame/prelude.h"

namespace core {

/// Something that is collected in a level and paid out at its end. Later levels pay more for each pickup.
class LevelCurrency {
public:
    /// Fractions are kept, and rounded up for the player. It stops growing once the level has ended.
    int Count() const { return engine::CeilToInt(_count); }
    /// The listener is told the new count.
    void AddListener(Callback<int> listener) { _listeners.Add(std::move(listener)); }

protected:
    /// The factor applies once for each level up to and including this one.
    LevelCurrency(float multPerLevel, int levelId);
    ~LevelCurrency() = default;

    void Add(float amount);

private:
    float _count = 0.f;
    Signal<int> _listeners;
    float _levelMultiplier = 1.f;
};

}  // namespace core
