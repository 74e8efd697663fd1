#pragma once

namespace core {

/// The heals and coins that stand in when a level-up or a boss crate runs out of skills.
struct FillerRewards final {
    /// Whether the hero is at full health, or will be after that many heals.
    static bool IsPlayerFullHealth(int promisedHeals = 0);
    static void GiveHeals(int count);
    static void GiveCoins(int count);
};

}  // namespace core
