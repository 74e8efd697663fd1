#pragma once

#include "engine/core/fields.h"

namespace pp {

/// The player's switches.
struct SettingsState final {
    bool Music = true;
    bool Sound = true;
    bool Vibro = true;
    /// Whether the joystick is drawn.
    bool Joystick = true;
    ENGINE_RECORD(SettingsState, Music, Sound, Vibro, Joystick)
};

using ISettingsState = const SettingsState;

}  // namespace pp
