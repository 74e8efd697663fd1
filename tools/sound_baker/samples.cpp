/*
 * Holds the signal processing that does not depend on notes or recipes: mixing, filtering, echo,
 * reverberation, loudness measurement, limiting and the WAV output. Filter is the shared building
 * block, tuned first and then stepped once per sample, with its state carried between steps. The
 * loudness functions share WindowPowers and differ in how they sum up its windows. Functions that
 * take several channels expect them to be equally long.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <string>

namespace sound_baker {
namespace {

/// A small constant that keeps decaying feedback out of the slow denormal range.
constexpr float DenormalGuard = 1e-20f;

/// Weighted mean power of windows of 200 ms that start every 50 ms.
std::vector<double> WindowPowers(const Channels& channels) {
    constexpr size_t Hop = SampleRate / 20;
    constexpr size_t HopsPerWindow = 4;
    // Window w covers the hops w - 3 to w, so the first and last ones are partly empty. The extra
    // four entries make room for the windows that the last hop reaches.
    std::vector<double> powers(channels.front().size() / Hop + HopsPerWindow);
    for (const Signal& channel : channels) {
        Filter rumble;
        Filter presence;
        rumble.Tune(60, 0.5f);
        presence.Tune(1500, 0.5f);
        for (size_t i = 0; i < channel.size(); ++i) {
            const float audible = rumble.Step(channel[i]).High;
            // Adds 0.58 of what lies above about 1500 Hz, so high tones count up to 1.58 times in
            // amplitude, or 4 dB more.
            const float weighted = audible + 0.58f * (audible - presence.Step(audible).Low);
            const double share = weighted * weighted / static_cast<double>(Hop * HopsPerWindow * channels.size());
            for (size_t window = 0; window < HopsPerWindow; ++window) powers[i / Hop + window] += share;
        }
    }
    return powers;
}

float PowerToDecibels(double power) {
    // The negated comparison also catches NaN. The limit of 1e-12 is -120 dB.
    if (!(power > 1e-12)) throw std::runtime_error("a sound or one of its tracks is silent");
    return static_cast<float>(10 * std::log10(power));
}

// Writes the lowest byte first, as WAV requires.
void Append(std::string& bytes, size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

size_t ToSamples(double seconds) {
    // Negative times count as 0; half a second is 22050 samples.
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * SampleRate));
}

float DecibelsToGain(float decibels) {
    // Divides by 20 because this is a gain of amplitude, where PowerToDecibels multiplies by 10
    // for power: -6 dB is about 0.5.
    return std::pow(10.f, decibels / 20);
}

void Mix(Signal& target, const Signal& source, size_t offset, float gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

// Changes the coefficients but not the state, so a running filter can be retuned without a break.
// The clamp keeps the tangent away from its pole at half the sample rate; the highest cutoff is
// 0.45 * 44100 = 19845 Hz.
void Filter::Tune(float hertz, float resonance) {
    _slope = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / SampleRate, 1e-4f, 0.45f));
    _damping = 1 / resonance;
}

Filter::Output Filter::Step(float input) {
    // Solves for the high output such that high, damped band and low add up to the input within
    // the same sample, which keeps the filter stable while the cutoff moves.
    const float high =
        (input + DenormalGuard - (_damping + _slope) * _first - _second) / (1 + _slope * (_slope + _damping));
    const float band = _first + _slope * high;
    const float low = _second + _slope * band;
    _first = band + _slope * high + DenormalGuard;
    _second = low + _slope * band;
    return {low, band * _damping, high};
}

Signal Echoes(const Signal& dry, float seconds, float feedback) {
    constexpr size_t Repeats = 6;
    // At least one sample of delay, so that the loop reads values of `wet` that it has already
    // finished.
    const size_t delay = std::max<size_t>(1, ToSamples(seconds));
    Signal wet(dry.size() + delay * Repeats);
    Filter dull;
    dull.Tune(3000);
    for (size_t i = 0; i + delay < wet.size(); ++i) {
        // Feeding `wet` back makes each repeat the source of the next: feedback 0.5 gives 0.5,
        // 0.25 and so on. The buffer ends after the sixth.
        wet[i + delay] = feedback * dull.Step(wet[i] + (i < dry.size() ? dry[i] : 0)).Low;
    }
    return wet;
}

Signal Reverberation(const Signal& dry, float seconds, size_t channel) {
    constexpr size_t Reflections[] = {1103, 1213, 1327, 1439, 1559, 1693, 1823, 1973};
    constexpr size_t Diffusers[] = {541, 409, 311, 211};
    // Makes the second channel's delays 31 samples longer, so both sides differ and the room
    // sounds wide.
    const size_t spread = channel * 31;

    // Bass stays out of the room, where it would only boom.
    Signal input = dry;
    input.resize(dry.size() + ToSamples(seconds));
    Filter thin;
    thin.Tune(220);
    for (float& sample : input) sample = thin.Step(sample).High;

    Signal wet(input.size());
    // All loops below share this buffer without clearing it. They look back only at entries
    // already rewritten in the same pass.
    Signal line(input.size());
    for (const size_t reflection : Reflections) {
        const size_t delay = reflection + spread;
        // Chosen so that every loop falls by 60 dB in `seconds`, whatever its delay. For 1103
        // samples and 0.6 s that is -2.5 dB, a factor of 0.75, per round.
        const float feedback = DecibelsToGain(-60 * static_cast<float>(delay) / (seconds * SampleRate));
        float dulled = 0;
        for (size_t i = 0; i < input.size(); ++i) {
            // A one-pole low-pass inside the loop, which makes high tones die away sooner than low
            // ones.
            dulled += 0.55f * ((i >= delay ? line[i - delay] : 0) - dulled) + DenormalGuard;
            line[i] = input[i] + dulled * feedback;
            wet[i] += dulled * 0.25f;
        }
    }
    // All-pass stages in series: they smear the separate reflections into a dense tail without
    // favouring any frequency.
    for (const size_t diffuser : Diffusers) {
        const size_t delay = diffuser + spread;
        for (size_t i = 0; i < wet.size(); ++i) {
            const float delayed = i >= delay ? line[i - delay] : 0;
            line[i] = wet[i] + 0.5f * delayed;
            wet[i] = delayed - 0.5f * line[i];
        }
    }
    return wet;
}

float PeakLoudness(const Channels& channels) {
    return PowerToDecibels(std::ranges::max(WindowPowers(channels)));
}

float AverageLoudness(const Channels& channels) {
    std::vector<double> powers = WindowPowers(channels);
    // Windows about 25 dB below the loudest are left out, so rests do not lower the average. The
    // loudest window itself stays, so the divisor is never 0.
    const double gate = std::ranges::max(powers) / 300;
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return PowerToDecibels(std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size()));
}

void SoftenPeaks(Signal& signal) {
    constexpr float Knee = 0.6f;
    constexpr float Range = 0.29f;
    for (float& sample : signal) {
        const float excess = std::abs(sample) - Knee;
        // The curve leaves the knee with slope 1 and approaches 0.6 + 0.29 = 0.89. A sample of 1.0
        // becomes about 0.855; those up to 0.6 are untouched.
        if (excess > 0) sample = std::copysign(Knee + Range * std::tanh(excess / Range), sample);
    }
}

void WriteWave(const std::filesystem::path& path, const Channels& channels) {
    const size_t frameBytes = channels.size() * 2;
    const size_t dataBytes = channels.front().size() * frameBytes;
    std::string bytes = "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header, then the samples.
    Append(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);
    Append(bytes, 1, 2);
    Append(bytes, channels.size(), 2);
    Append(bytes, SampleRate, 4);
    Append(bytes, SampleRate * frameBytes, 4);
    Append(bytes, frameBytes, 2);
    Append(bytes, 16, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    for (size_t i = 0; i < channels.front().size(); ++i) {
        // Channels are interleaved frame by frame. Samples must lie within -1 and 1, as they do
        // after SoftenPeaks, since the cast would wrap larger ones round.
        for (const Signal& channel : channels) Append(bytes, static_cast<uint16_t>(std::lround(channel[i] * 32767)), 2);
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise wait in the buffer until the
    // file closes.
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sound_baker
