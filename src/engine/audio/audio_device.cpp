/*
 * Plays clips through OpenAL on a fixed pool of voices, either to the speakers or, without them,
 * to a loopback device that is mixed into memory. `Start` claims a voice and gives it a whole
 * buffered clip or, for a long one, a `ClipStream`; the returned id is how later calls find that
 * voice. `Update` must run regularly, since it refills the streams and, in silent mode, is the
 * only thing that moves time forward. Buffers are cached by path and live as long as the device.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/audio/clip_stream.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t VoiceCount = 48;
constexpr float LowestPitch = 0.01f;
constexpr float LongestWholeClipSeconds = 10;
constexpr float LongestUpdateSeconds = 10;

AudioDevice* current = nullptr;

struct Voice {
    bool IsPlaying() const {
        // A stream with samples left counts as playing even if its source has run dry and stopped
        // for the moment.
        if (stream && stream->HasMore(loops)) return true;
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void Stop() {
        stream.reset();
        alSourceStop(source);
        // Detaches the buffers, since OpenAL refuses to delete a buffer that a source still uses.
        // The id stays until the voice is claimed again.
        alSourcei(source, AL_BUFFER, 0);
    }

    void Apply(const VoiceSettings& settings) {
        loops = settings.Loop;
        alSourcef(source, AL_GAIN, std::clamp(settings.Gain, 0.f, 1.f));
        // OpenAL accepts only a pitch above zero, so 0 or less becomes 0.01.
        alSourcef(source, AL_PITCH, std::max(settings.Pitch, LowestPitch));
        // A streamed source must not loop by itself: a looping source never reports its queued
        // buffers as processed, so they could not be refilled.
        alSourcei(source, AL_LOOPING, loops && !stream);
    }

    ALuint source = 0;
    VoiceId id = VoiceId::None;
    bool loops = false;
    std::optional<ClipStream> stream;
};

bool IsStreamed(const WaveFile& clip) {
    return clip.Seconds() > LongestWholeClipSeconds;
}

/// Where there is no sound card, the libraries below write a screenful about it to the error stream and offer no way to
/// stop them. Setting ALSOFT_LOGLEVEL lets it through.
ALCdevice* OpenSpeakers() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Runs after `alcOpenDevice` has returned, and puts the error stream back on every way out.
    const Guard restore([=] {
        dup2(errors, STDERR_FILENO);
        close(errors);
        close(nowhere);
    });
    // If the error stream could not be duplicated there would be no way to restore it, so it is
    // left alone.
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    return alcOpenDevice(nullptr);
}

}  // namespace

struct AudioDevice::State {
    /// Takes over an opened device, or closes it and returns false when it cannot play.
    bool Adopt(ALCdevice* opened, std::vector<ALCint> attributes) {
        if (!opened) return false;
        // Attributes are pairs closed by a single 0, which is added here; callers pass their pairs
        // without it.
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
        // Read before the map entry is made, so a clip that cannot be read leaves no empty buffer
        // behind under its path.
        const std::string samples = clip.ReadSamples();
        ALuint& buffer = buffers[clip.Path()];
        alGenBuffers(1, &buffer);
        ClipStream::Fill(buffer, clip, samples);
        return buffer;
    }

    Voice* Find(VoiceId id) {
        const auto found = std::ranges::find(voices, id, &Voice::id);
        // Voices that have never played carry `None`, so a search for it would match one of them
        // and has to be turned away.
        return id == VoiceId::None || found == voices.end() ? nullptr : &*found;
    }

    Voice& Claim() {
        const auto idle = std::ranges::find_if_not(voices, &Voice::IsPlaying);
        if (idle != voices.end()) return *idle;
        // False sorts before true and lower ids are older. Among a looping 3 and non-looping 9 and
        // 7, 7 is taken; a looping voice goes only when all of them loop. The caller must stop the
        // voice it gets.
        return *std::ranges::min_element(voices, {}, [](const Voice& v) { return std::pair(v.loops, v.id); });
    }

    /// A clip that can no longer be read falls silent.
    void FeedStreams() {
        for (Voice& voice : voices) {
            if (!voice.stream) continue;
            // Caught for each voice, so one broken clip does not keep the other streams from being
            // fed.
            try {
                voice.stream->Feed(voice.loops);
            } catch (const std::exception&) {
                LogFailure(std::current_exception());
                voice.Stop();
            }
        }
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool silent = false;
    bool paused = false;
    std::array<Voice, VoiceCount> voices;
    std::map<std::filesystem::path, ALuint> buffers;
    uint64_t started = 0;
    // The fraction of a frame left over from earlier updates, always below 1 between them.
    double unmixedFrames = 0;
    std::vector<float> lastMix;
};

AudioDevice::AudioDevice(Output output) : _state(std::make_unique<State>()) {
    // Speakers are not even opened when silence is asked for. If they are wanted but fail, the
    // device turns silent as well.
    _state->silent = output == Output::Silent || !_state->Adopt(OpenSpeakers(), {});
    if (_state->silent) {
        if (output == Output::Speakers) LogWarning("No sound device; playing on silently");
        // A loopback device plays nothing by itself; it mixes when `Update` asks. The stereo float
        // format is what `lastMix` relies on for its two floats a frame.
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
    // Sources go before the buffers they use, and both need the context to be current. Only then
    // can the context be destroyed, and the device closed last.
    for (Voice& voice : _state->voices) {
        voice.Stop();
        alDeleteSources(1, &voice.source);
    }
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
    _state->FeedStreams();
    if (!_state->silent || _state->paused) return;
    // At 0.016 seconds this adds 705.6 frames: 705 are mixed and 0.6 is kept, so the next update
    // reaches 706.2 and mixes 706. Without the carry, silent sounds would slowly fall behind. The
    // clamp limits one update to ten seconds of sound.
    _state->unmixedFrames += std::clamp(seconds, 0.f, LongestUpdateSeconds) * SilentSampleRate;
    const auto frames = static_cast<ALCsizei>(_state->unmixedFrames);
    if (frames == 0) return;
    _state->unmixedFrames -= frames;
    _state->lastMix.resize(static_cast<size_t>(frames) * 2);
    constexpr auto MostAtOnce = static_cast<ALCsizei>(ClipStream::SecondsAhead * SilentSampleRate);
    // Mixes no more at once than the streams hold ready, and feeds them between steps. In one long
    // step a stream would run dry and leave a gap.
    for (ALCsizei done = 0; done < frames; done += MostAtOnce) {
        if (done > 0) _state->FeedStreams();
        alcRenderSamplesSOFT(_state->device, &_state->lastMix[static_cast<size_t>(done) * 2],
                             std::min(MostAtOnce, frames - done));
    }
}

const std::vector<float>& AudioDevice::LastMix() const {
    return _state->lastMix;
}

void AudioDevice::SetPaused(bool paused) {
    _state->paused = paused;
    // Silent output needs no device call, because `Update` returns before mixing while paused.
    if (_state->silent) return;
    if (paused) {
        alcDevicePauseSOFT(_state->device);
    } else {
        alcDeviceResumeSOFT(_state->device);
    }
}

void AudioDevice::Prepare(const WaveFile& clip) {
    if (!_state->silent && !IsStreamed(clip)) _state->BufferOf(clip);
}

VoiceId AudioDevice::Start(const WaveFile& clip, const VoiceSettings& settings) {
    // Comes before a voice is claimed, so a clip that fails to load does not cut off another
    // sound.
    const ALuint buffer = IsStreamed(clip) ? 0 : _state->BufferOf(clip);
    Voice& voice = _state->Claim();
    // Must precede `Apply`, which looks at `stream` to decide on looping and would otherwise see
    // the previous clip's.
    voice.Stop();
    voice.Apply(settings);
    if (IsStreamed(clip)) {
        alSourcei(voice.source, AL_LOOPING, false);  // the stream does that itself
        voice.stream.emplace(clip, voice.source, settings.Loop);
    } else {
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(voice.source);
    }
    // Counting starts at 1, so `None` is never given out. Overwriting the id also makes the
    // previous sound's id find nothing, so its holder cannot adjust or stop the new one.
    return voice.id = VoiceId{++_state->started};
}

void AudioDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (Voice* found = _state->Find(voice)) found->Apply(settings);
}

void AudioDevice::Stop(VoiceId voice) {
    if (Voice* found = _state->Find(voice)) found->Stop();
}

bool AudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* found = _state->Find(voice);
    return found && found->IsPlaying();
}

}  // namespace engine
