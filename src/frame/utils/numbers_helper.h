#pragma once

#include <string>

namespace helpers {

struct NumbersHelper final {
    /// A count on a price or idle widget: "9999", "10K", "12.3K". Later digits are dropped, never rounded up.
    static std::string ShortenNumber(int value);
    /// Brings an angle that is at most one turn off back into [0, 360].
    static float FormatAngle(float angle);
};

}  // namespace helpers
