/*
 * Checks the numbers of a fade, logging each bad one before it turns to 0.
 */
#include "ui/sound/sound_fade_params.h"

#include "frame/services/log.h"

namespace sound {

namespace {

void ZeroIf(bool invalid, float& value, std::string_view name) {
    if (!invalid) return;
    utils::Log::Error("SoundFadeParams invalid {} value: {}", name, value);
    value = 0;
}

}  // namespace

SoundFadeParams::SoundFadeParams(float start, float end, float duration) : Start(start), End(end), Duration(duration) {
    ZeroIf(Start < 0, Start, "start");
    ZeroIf(End < 0, End, "end");
    // Too high also becomes 0, not 1: a start of 1.5 is logged and gives 0.
    ZeroIf(Start > 1, Start, "start");
    ZeroIf(End > 1, End, "end");
    ZeroIf(Duration < 0, Duration, "duration");
}

}  // namespace sound
