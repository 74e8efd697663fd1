#pragma once

#include <cstdlib>

namespace support {

/// How often a test of endurance repeats itself. `HOLDOUT_SOAK=50` in the environment makes it fifty times as often.
inline int Repeats(int usually) {
    const char* factor = std::getenv("HOLDOUT_SOAK");
    return usually * (factor ? std::atoi(factor) : 1);
}

}  // namespace support
