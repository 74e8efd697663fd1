#pragma once

#include <optional>
#include <vector>

#include "samples.h"

namespace sound_baker {

enum class Wave { Sine, Triangle, Saw, Square, Noise, String };

/// A frequency that moves from one value to another, most of the way within `Seconds`.
struct Sweep {
    float At(float time) const;

    float From = 0;
    float To = 0;
    float Seconds = 1;
};

struct Wobble {
    float Hertz = 0;
    float Depth = 0;
};

/// One oscillator with its envelope and filters. docs/sound.md explains each value.
struct Layer {
    Wave Shape = Wave::Sine;
    /// Without a pitch of its own the layer plays the note, times `Ratio`.
    std::optional<Sweep> Pitch;
    float Ratio = 1;
    float DetuneCents = 0;
    float Start = 0;
    float Gain = 1;
    float Attack = 0.003f;
    float Decay = 0.2f;
    float Sustain = 0;
    float Release = 0.03f;
    /// Without a length of its own the layer is held as long as the note.
    std::optional<float> Length;
    std::optional<Sweep> LowPass;
    std::optional<Sweep> BandPass;
    std::optional<Sweep> HighPass;
    float Resonance = 0.707f;
    float FmRatio = 0;
    float FmIndex = 0;
    float FmDecay = 1;
    Wobble Vibrato;
    Wobble Tremolo;
    float Drive = 0;
    int Repeats = 1;
    float RepeatSeconds = 0;
    float RepeatGain = 1;
    float RepeatSemitones = 0;
};

using Instrument = std::vector<Layer>;

/// One note. The same input always gives the same samples.
Signal Play(const Instrument& instrument, float hertz, float seconds);

}  // namespace sound_baker
