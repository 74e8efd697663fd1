#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class WaveFile;

/// Names one playing of a clip. It is never reused, so it may be kept after the sound has ended.
enum class VoiceId : uint64_t { None };

struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    bool Loop = false;
};

/// The mixer behind every sound, with a limiter on its output. The application owns the one instance. Where there
/// are no speakers it mixes into memory instead, so sounds still start, last and end as they would.
class AudioDevice final {
public:
    enum class Output { Speakers, Silent };

    static constexpr int SilentSampleRate = 44100;

    explicit AudioDevice(Output output);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Null in a program that has none; nothing plays there.
    static AudioDevice* Current();

    /// Call once a frame with the frame's unscaled length.
    void Update(float seconds);
    /// What silent output mixed in the last update: left and right samples in turn.
    const std::vector<float>& LastMix() const;
    /// Holds every sound where it is, while the application is in the background.
    void SetPaused(bool paused);

    /// Loads a clip ahead of its first playing, which then causes no hitch.
    void Prepare(const WaveFile& clip);
    /// When every voice is busy, the oldest that does not loop gives way.
    VoiceId Start(const WaveFile& clip, const VoiceSettings& settings);
    void Adjust(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
