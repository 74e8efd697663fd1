#pragma once

namespace sound {

/// A change of volume, from 0 to 1, over seconds of game time.
struct SoundFadeParams final {
    /// A value out of range is logged and becomes 0.
    SoundFadeParams(float start, float end, float duration);
    static SoundFadeParams FadeIn() { return {0, 1, 1}; }
    static SoundFadeParams FadeOut() { return {1, 0, 1}; }

    float Start;
    float End;
    float Duration;
};

}  // namespace sound
