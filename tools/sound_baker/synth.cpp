/*
 * Synthesizes the sound of one note. Play goes through an instrument's layers and their repeats,
 * and Strike renders each: oscillators first, then drive, filters and envelope. Everything is
 * computed from the time since the strike, except for what runs from sample to sample: oscillator
 * phases, string history, filter state and the noise generator shared within one Play.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sound_baker {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

/// Falls from 1 to one hundredth in `seconds`.
float Fall(float time, float seconds) {
    // The floor of -30 keeps long fades from reaching the slow denormal range.
    return std::exp(std::max(-4.6f * time / seconds, -30.f));
}

float Semitones(float count) {
    return std::exp2(count / 12);
}

/// What rounds the jump of a saw or square, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // Bends the last step before the jump and the first one after it towards the middle: at phase
    // 0 a saw gives -1 + 1 = 0 and just before 1 it gives 1 - 1 = 0, so both sides meet.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

class Oscillator final {
public:
    Oscillator(const Layer& layer, std::minstd_rand& noise) : _layer(layer), _noise(noise) {}

    // Advances by one sample, so it must be called once for each, in order. `time` serves only the
    // fading of the modulation.
    float Step(float hertz, float time) {
        // The cap also protects String: its period stays above 2.2 samples, so the neighbours it
        // reads already exist.
        const float step = std::min(hertz / SampleRate, 0.45f);
        _phase = std::fmod(_phase + step, 1.f);
        switch (_layer.Shape) {
            case Wave::Sine:
                _modulatorPhase = std::fmod(_modulatorPhase + step * _layer.FmRatio, 1.f);
                return std::sin(Turn * _phase +
                                _layer.FmIndex * Fall(time, _layer.FmDecay) * std::sin(Turn * _modulatorPhase));
            case Wave::Triangle:
                return 1 - 4 * std::abs(_phase - 0.5f);
            case Wave::Saw:
                return Saw(_phase, step);
            case Wave::Square:
                // Two saws half a turn apart cancel their slopes and leave -1 in the first half
                // and 1 in the second, with both edges already rounded.
                return Saw(_phase, step) - Saw(std::fmod(_phase + 0.5f, 1.f), step);
            case Wave::Noise:
                return Noise();
            case Wave::String:
                return String(1 / step);
        }
        return 0;
    }

private:
    float Noise() { return 2 * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) - 1; }

    /// One period of a rough ramp that then circles through a delay, losing its overtones as a plucked string does.
    float String(float period) {
        // Where one period ago lies in the history, usually between two samples: 440 Hz has a
        // period of about 100.2. Below 1 there is no left neighbour to smooth with, so the
        // starting ramp goes on.
        const float position = static_cast<float>(_history.size()) - period;
        if (position < 1) return _history.emplace_back(0.7f * (1 - 2 * _phase) + 0.3f * Noise());
        const auto index = static_cast<size_t>(position);
        const auto smoothed = [&](size_t i) { return (_history[i - 1] + 2 * _history[i] + _history[i + 1]) / 4; };
        // Interpolating between the two samples keeps the pitch exact; the smoothing takes off a
        // little treble on each round.
        return _history.emplace_back(std::lerp(smoothed(index), smoothed(index + 1), position - std::floor(position)));
    }

    const Layer& _layer;
    std::minstd_rand& _noise;
    float _phase = 0;
    float _modulatorPhase = 0;
    Signal _history;
};

float Envelope(const Layer& layer, float time, float held) {
    // Rises in a straight line to 1, then falls towards the sustain level, coming within a
    // hundredth of the distance after `Decay` seconds.
    const float level = time < layer.Attack ? time / layer.Attack
                                            : std::lerp(layer.Sustain, 1.f, Fall(time - layer.Attack, layer.Decay));
    // Stays at 1 while the note is held, then reaches 0 after `Release`. It multiplies the level,
    // so a note let go during its attack fades without a jump. Squared below, it is at a quarter
    // halfway through.
    const float open = std::clamp(1 - (time - held) / layer.Release, 0.f, 1.f);
    const float tremolo = 1 - layer.Tremolo.Depth * (0.5f - 0.5f * std::cos(Turn * layer.Tremolo.Hertz * time));
    return level * open * open * tremolo;
}

void ApplyFilter(Signal& signal, const std::optional<Sweep>& cutoff, float resonance, float Filter::Output::* output) {
    constexpr size_t SamplesPerTuning = 8;
    if (!cutoff) return;
    Filter filter;
    for (size_t i = 0; i < signal.size(); ++i) {
        // Retuning costs a power and a tangent, so it happens every 8 samples, which is still fine
        // enough for a sweep.
        if (i % SamplesPerTuning == 0) filter.Tune(cutoff->At(static_cast<float>(i) / SampleRate), resonance);
        signal[i] = filter.Step(signal[i]).*output;
    }
}

Signal Strike(const Layer& layer, float noteHertz, float transposition, float held, std::minstd_rand& noise) {
    Signal signal(ToSamples(held + layer.Release));
    // The copies lie unevenly around the note, at -10, 0 and 8.3 cents for a detuning of 10, so
    // that they beat at different speeds.
    const std::vector<float> detunings =
        layer.DetuneCents > 0 ? std::vector{-layer.DetuneCents, 0.f, layer.DetuneCents * 0.83f} : std::vector{0.f};
    for (const float cents : detunings) {
        Oscillator oscillator(layer, noise);
        for (size_t i = 0; i < signal.size(); ++i) {
            const float time = static_cast<float>(i) / SampleRate;
            const float vibrato = layer.Vibrato.Depth * std::sin(Turn * layer.Vibrato.Hertz * time);
            // A pitch of the layer's own replaces that of the note, but transposition, vibrato and
            // detuning still apply.
            const float hertz = layer.Pitch ? layer.Pitch->At(time) : noteHertz * layer.Ratio;
            // Dividing by the square root of the count keeps the power about the same, as detuned
            // copies drift out of step.
            signal[i] += oscillator.Step(hertz * Semitones(transposition + vibrato + cents / 100), time) /
                         std::sqrt(static_cast<float>(detunings.size()));
        }
    }
    if (layer.Drive > 0) {
        // Drive comes before the envelope, so distortion does not thin out as the note fades, and
        // before the filters, which can tame the overtones it adds.
        for (float& sample : signal) sample = std::tanh(sample * layer.Drive);
    }
    ApplyFilter(signal, layer.HighPass, 0.707f, &Filter::Output::High);
    ApplyFilter(signal, layer.BandPass, layer.Resonance, &Filter::Output::Band);
    // With a band-pass present, the resonance belongs to that one and the low-pass stays flat.
    ApplyFilter(signal, layer.LowPass, layer.BandPass ? 0.707f : layer.Resonance, &Filter::Output::Low);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= Envelope(layer, static_cast<float>(i) / SampleRate, held);
    return signal;
}

}  // namespace

float Sweep::At(float time) const {
    // Moves evenly in pitch rather than in hertz. From 800 to 200, it starts at 200 * 4 = 800 and
    // is at about 213 after `Seconds`.
    return To * std::pow(From / To, Fall(time, Seconds * 1.5f));
}

Signal Play(const Instrument& instrument, float hertz, float seconds) {
    // Starts from the same default seed on each call, so equal notes come out identical and a
    // recipe bakes the same way again.
    std::minstd_rand noise;
    Signal signal;
    for (const Layer& layer : instrument) {
        // A layer without sustain rings for its attack and decay however long the note is, unless
        // it sets its own length.
        const float held = layer.Length.value_or(layer.Sustain > 0 ? seconds : layer.Attack + layer.Decay);
        for (float repeat = 0; repeat < static_cast<float>(layer.Repeats); ++repeat) {
            // Each repeat is struck anew, shifted in time and pitch; a repeat gain of 0.5 gives 1,
            // 0.5, 0.25.
            Mix(signal, Strike(layer, hertz, repeat * layer.RepeatSemitones, held, noise),
                ToSamples(layer.Start + repeat * layer.RepeatSeconds), layer.Gain * std::pow(layer.RepeatGain, repeat));
        }
    }
    return signal;
}

}  // namespace sound_baker
