#pragma once

#include <algorithm>
#include <array>

namespace pilot {

/// By level id: how many upgrades, levels and grades alike, a player has bought for the hero on getting there. The
/// levels are balanced for these, and the economy is meant to pay for them.
inline constexpr std::array ExpectedUpgrades{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};

/// A level that the table does not know yet is played with the hero of the last one it knows.
inline int ExpectedUpgradesAt(int level) {
    return ExpectedUpgrades[std::clamp<size_t>(std::max(level, 0), 0, ExpectedUpgrades.size() - 1)];
}

}  // namespace pilot
