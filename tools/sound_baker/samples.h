#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace sound_baker {

constexpr int SampleRate = 44100;

using Signal = std::vector<float>;
/// One channel, or left and right.
using Channels = std::vector<Signal>;

size_t ToSamples(double seconds);
float DecibelsToGain(float decibels);

/// Adds `source` to `target` from `offset` on; the target grows to fit.
void Mix(Signal& target, const Signal& source, size_t offset, float gain);

/// A resonant two-pole filter whose cutoff may move while it runs.
class Filter final {
public:
    struct Output {
        float Low;
        float Band;
        float High;
    };

    void Tune(float hertz, float resonance = 0.707f);
    Output Step(float input);

private:
    float _slope = 0;
    float _damping = 0;
    float _first = 0;
    float _second = 0;
};

/// Only the repeats of a signal, each `feedback` times the last and a little duller.
Signal Echoes(const Signal& dry, float seconds, float feedback);
/// Only the reverberation of a signal. The two channels get rooms of slightly different size.
Signal Reverberation(const Signal& dry, float seconds, size_t channel);

/// Decibels below full scale, weighted as the ear does, of the loudest 200 ms.
float PeakLoudness(const Channels& channels);
/// The same measure averaged over the stretches that are not near silence.
float AverageLoudness(const Channels& channels);

/// Rounds off what exceeds the headroom, so that no sample reaches full scale.
void SoftenPeaks(Signal& signal);

/// Writes 16-bit PCM.
void WriteWave(const std::filesystem::path& path, const Channels& channels);

}  // namespace sound_baker
