#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/wave_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t VoiceCount = 48;
constexpr float LowestPitch = 0.01f;
constexpr float LongestUpdateSeconds = 10;

AudioDevice* current = nullptr;

struct Voice {
    bool IsPlaying() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void Apply(const VoiceSettings& settings) {
        loops = settings.Loop;
        alSourcef(source, AL_GAIN, std::clamp(settings.Gain, 0.f, 1.f));
        alSourcef(source, AL_PITCH, std::max(settings.Pitch, LowestPitch));
        alSourcei(source, AL_LOOPING, loops);
    }

    ALuint source = 0;
    VoiceId id = VoiceId::None;
    bool loops = false;
};

}  // namespace

struct AudioDevice::State {
    /// Takes over an opened device, or closes it and returns false when it cannot play.
    bool Adopt(ALCdevice* opened, std::vector<ALCint> attributes) {
        if (!opened) return false;
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context = alcCreateContext(opened, attributes.data());
        if (!context) {
            alcCloseDevice(opened);
            return false;
        }
        device = opened;
        alcMakeContextCurrent(context);
        return true;
    }

    ALuint BufferOf(const WaveFile& clip) {
        if (const auto found = buffers.find(clip.Path()); found != buffers.end()) return found->second;
        const std::string samples = clip.ReadSamples();
        ALuint& buffer = buffers[clip.Path()];
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), clip.SampleRate());
        return buffer;
    }

    Voice* Find(VoiceId id) {
        const auto found = std::ranges::find(voices, id, &Voice::id);
        return id == VoiceId::None || found == voices.end() ? nullptr : &*found;
    }

    Voice& Claim() {
        const auto idle = std::ranges::find_if_not(voices, &Voice::IsPlaying);
        if (idle != voices.end()) return *idle;
        return *std::ranges::min_element(voices, {}, [](const Voice& v) { return std::pair(v.loops, v.id); });
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool silent = false;
    bool paused = false;
    std::array<Voice, VoiceCount> voices;
    std::map<std::filesystem::path, ALuint> buffers;
    uint64_t started = 0;
    double unmixedFrames = 0;
    std::vector<float> lastMix;
};

AudioDevice::AudioDevice(Output output) : _state(std::make_unique<State>()) {
    _state->silent = output == Output::Silent || !_state->Adopt(alcOpenDevice(nullptr), {});
    if (_state->silent) {
        if (output == Output::Speakers) LogWarning("No sound device; playing on silently");
        if (!_state->Adopt(alcLoopbackOpenDeviceSOFT(nullptr),
                           {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                            ALC_FREQUENCY, SilentSampleRate})) {
            throw std::runtime_error("Cannot start the sound mixer");
        }
    }
    for (Voice& voice : _state->voices) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    current = this;
}

AudioDevice::~AudioDevice() {
    current = nullptr;
    for (const Voice& voice : _state->voices) alDeleteSources(1, &voice.source);
    for (const auto& [path, buffer] : _state->buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_state->context);
    alcCloseDevice(_state->device);
}

AudioDevice* AudioDevice::Current() {
    return current;
}

void AudioDevice::Update(float seconds) {
    _state->lastMix.clear();
    if (!_state->silent || _state->paused) return;
    _state->unmixedFrames += std::clamp(seconds, 0.f, LongestUpdateSeconds) * SilentSampleRate;
    const auto frames = static_cast<ALCsizei>(_state->unmixedFrames);
    if (frames == 0) return;
    _state->unmixedFrames -= frames;
    _state->lastMix.resize(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(_state->device, _state->lastMix.data(), frames);
}

const std::vector<float>& AudioDevice::LastMix() const {
    return _state->lastMix;
}

void AudioDevice::SetPaused(bool paused) {
    _state->paused = paused;
    if (_state->silent) return;
    if (paused) {
        alcDevicePauseSOFT(_state->device);
    } else {
        alcDeviceResumeSOFT(_state->device);
    }
}

void AudioDevice::Prepare(const WaveFile& clip) {
    if (!_state->silent) _state->BufferOf(clip);
}

VoiceId AudioDevice::Start(const WaveFile& clip, const VoiceSettings& settings) {
    const ALuint buffer = _state->BufferOf(clip);
    Voice& voice = _state->Claim();
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    voice.Apply(settings);
    alSourcePlay(voice.source);
    return voice.id = VoiceId{++_state->started};
}

void AudioDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (Voice* found = _state->Find(voice)) found->Apply(settings);
}

void AudioDevice::Stop(VoiceId voice) {
    if (const Voice* found = _state->Find(voice)) alSourceStop(found->source);
}

bool AudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* found = _state->Find(voice);
    return found && found->IsPlaying();
}

}  // namespace engine
