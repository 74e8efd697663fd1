/*
 * Turns a loaded recipe into finished channels. Mixdown copies the layers into each channel, then
 * AddTrack has Perform render a track and adds it, levelled, panned and echoed. Layers and tracks
 * also feed one mono `room` signal, from which each channel gets its own reverberation. Wrapping,
 * loudness and peak softening come last because they need the complete sum.
 */
#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sound_baker {
namespace {

constexpr float ConcertPitch = 440;
constexpr int ConcertNote = 69;
/// Tracks are brought to this loudness before their own level applies, which suits layers of gain 1 beside them.
constexpr float TrackLoudness = -15;
constexpr double EchoBars = 3.0 / 16;

// Renders each pair of pitch and length once and mixes that copy in wherever it recurs; strength
// is left out of the key because it is applied while mixing.
Signal Perform(const Track& track, double barSeconds) {
    std::map<std::pair<int, size_t>, Signal> played;
    Signal signal;
    for (const Note& note : track.Notes) {
        const double seconds = note.Length * barSeconds;
        Signal& samples = played[{note.Pitch, ToSamples(seconds)}];
        if (samples.empty()) {
            // Twelve semitones double the frequency: pitch 81 gives 440 * 2^(12 / 12) = 880 Hz.
            const float hertz = ConcertPitch * std::exp2(static_cast<float>(note.Pitch - ConcertNote) / 12);
            samples = Play(track.Voice, hertz, static_cast<float>(seconds));
        }
        Mix(signal, samples, ToSamples(note.Start * barSeconds), note.Strength);
    }
    return signal;
}

void AddTrack(const Track& track, double barSeconds, Channels& mix, Signal& room) {
    const Signal dry = Perform(track, barSeconds);
    // A track without notes fails here, since AverageLoudness throws on silence.
    const float gain = DecibelsToGain(TrackLoudness + track.Level - AverageLoudness({dry}));
    const auto place = [&](const Signal& signal, float pan) {
        // The squares of both gains add up to the same value at any pan, so moving a track keeps
        // its power. Pan -0.5 gives about 1.22 left and 0.71 right.
        Mix(mix[0], signal, 0, gain * std::sqrt(1 - std::clamp(pan, -1.f, 1.f)));
        Mix(mix[1], signal, 0, gain * std::sqrt(1 + std::clamp(pan, -1.f, 1.f)));
    };
    place(dry, track.Pan);
    // Echoes answer from the other side, twice as far out: pan 0.3 puts them at -0.6.
    if (track.Echo > 0) place(Echoes(dry, static_cast<float>(EchoBars * barSeconds), track.Echo), -2 * track.Pan);
    Mix(room, dry, 0, gain * track.Reverb);
}

/// What still rings when the loop ends is heard over its beginning, so there is no seam.
void WrapAround(Signal& signal, size_t length) {
    // The modulo lets a tail longer than the loop go round more than once.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

// Cuts all channels to one common length, 10 ms past the last audible sample in any of them, and
// fades those 10 ms to exactly zero so the end does not click.
void TrimSilence(Channels& channels) {
    constexpr float Inaudible = 0.0015f;
    constexpr size_t FadeSamples = SampleRate / 100;
    size_t length = 1;
    for (const Signal& channel : channels) {
        for (size_t i = 0; i < channel.size(); ++i) {
            if (std::abs(channel[i]) > Inaudible) length = std::max(length, i + FadeSamples);
        }
    }
    for (Signal& channel : channels) {
        channel.resize(length);
        for (size_t i = 0; i < std::min(length, FadeSamples); ++i) {
            channel[length - 1 - i] *= static_cast<float>(i) / FadeSamples;
        }
    }
}

void RemoveOffset(Signal& signal) {
    Filter filter;
    filter.Tune(25);
    for (float& sample : signal) sample = filter.Step(sample).High;
}

}  // namespace

Channels Mixdown(const Recipe& recipe) {
    const Signal layers = Play(recipe.Layers, ConcertPitch, 1);
    Channels mix(recipe.Tracks.empty() ? 1 : 2, layers);
    Signal room;
    Mix(room, layers, 0, recipe.Reverb);
    for (const Track& track : recipe.Tracks) AddTrack(track, recipe.BarSeconds, mix, room);

    const size_t length = mix.front().size() + ToSamples(recipe.RoomSeconds);
    for (size_t channel = 0; channel < mix.size(); ++channel) {
        Mix(mix[channel], Reverberation(room, recipe.RoomSeconds, channel), 0, 1);
        mix[channel].resize(length);
        RemoveOffset(mix[channel]);
        // Wrapping follows the offset filter, which starts from rest; run on the wrapped loop, it
        // would leave a seam.
        if (recipe.Loop) WrapAround(mix[channel], ToSamples(recipe.Bars * recipe.BarSeconds));
    }

    const float gain = DecibelsToGain(recipe.Loudness - (recipe.Loop ? AverageLoudness(mix) : PeakLoudness(mix)));
    for (Signal& channel : mix) {
        for (float& sample : channel) sample *= gain;
        SoftenPeaks(channel);
    }
    // The silence threshold is absolute, so trimming has to wait for the final gain.
    if (!recipe.Loop) TrimSilence(mix);
    return mix;
}

}  // namespace sound_baker
