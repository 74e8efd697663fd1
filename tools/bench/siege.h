#pragma once

#include "support/battle_driver.h"

namespace bench {

/// A level in which a fixed number of enemies press on a hero who walks in circles with six weapons at their last
/// level. The dead are replaced, the hero is healed, and experience brings no level-ups.
class Siege final {
public:
    /// Seconds on the level's clock.
    struct Schedule {
        int Wave = 0;
        int Boss = 0;
    };

    /// Enters the level.
    Siege(support::BattleDriver& game, int enemies, Schedule schedule);

    /// Arms the hero and takes hold of the stick.
    void Begin();
    /// Whole frames.
    void Advance(double seconds);
    /// Opens the choice of skills, waits that long and takes the first offer.
    void SitThroughPopup(double seconds);
    int Kills() const;

private:
    void Steer();
    void Reinforce();

    support::BattleDriver& _game;
    int _enemies;
    int _spawned = 0;
    int _frame = 0;
};

}  // namespace bench
