#pragma once

namespace helpers {

struct Vibration final {
    /// A short pulse, if the player's setting allows it.
    static void VibratePop();
};

}  // namespace helpers
