/*
 * Sends a fixed pulse to the haptics service, reading the player's setting at every call, so a
 * change counts at once.
 */
#include "frame/services/vibration.h"

#include "engine/platform/haptics.h"
#include "engine/platform/platform.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"

namespace helpers {

void Vibration::VibratePop() {
    constexpr int PopMilliseconds = 50;
    if (GameSession::PlayerProgress().SettingsState().Vibro)
        engine::Platform::Services().Haptics->Vibrate(PopMilliseconds);
}

}  // namespace helpers
