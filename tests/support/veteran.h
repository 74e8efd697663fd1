#pragma once

namespace support {

/// With fewer wins, the idle mode is still to be introduced.
constexpr int WinsToKnowEverything = 6;

/// Gives the player of the running game that many won levels, the tutorials behind them, and plenty of every item.
/// The lobby shows it from the next start on.
void MakeVeteran(int levelsWon);

}  // namespace support
