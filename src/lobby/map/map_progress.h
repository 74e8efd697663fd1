#pragma once

namespace lobby {

/// The player's progress as the map tells it, which lags behind until the way to a new level has been shown.
struct MapProgress final {
    /// The level to win next, or the last one when all are won.
    static int CurrentLevelId();
    static bool IsUnlockPending(int levelId);
    /// Where the squad is seen on its way to that level: at the one before, while the unlock is pending.
    static int ShownLevelId(int levelId);
    static bool HasUnclaimedTask(int levelId);
};

}  // namespace lobby
