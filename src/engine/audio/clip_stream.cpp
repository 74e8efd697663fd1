/*
 * Streams a clip through a ring of buffers on one OpenAL source. The constructor fills and queues
 * them all and starts the source; after that `Feed` takes back the buffers that have been heard
 * and refills them from disk through `Enqueue`. `_position` is the read offset into the samples,
 * carried from one call to the next.
 */
#include "engine/audio/clip_stream.h"

#include <AL/al.h>

namespace engine {
namespace {

/// A good third of a second of stereo.
constexpr std::size_t PieceBytes = std::size_t{64} * 1024;

ALint Ask(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

ClipStream::ClipStream(WaveFile clip, unsigned source, bool loops) : _clip(std::move(clip)), _source(source) {
    alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    for (const ALuint buffer : _buffers) Enqueue(buffer, loops);
    alSourcePlay(_source);
}

ClipStream::~ClipStream() {
    alSourceStop(_source);
    // A buffer that is still attached to a source cannot be deleted, and the queue can be detached
    // only once the source has stopped.
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void ClipStream::Feed(bool loops) {
    // Once the last piece of a clip that does not loop is queued, this returns early, so the
    // source plays out and is not started again.
    if (!HasMore(loops)) return;
    // Asked first, as a source that stops after the count would start over with the pieces left in its queue.
    const bool ranDry = Ask(_source, AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint heard = Ask(_source, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Enqueue(buffer, loops);
    }
    if (ranDry) alSourcePlay(_source);
}

void ClipStream::Fill(unsigned buffer, const WaveFile& clip, const std::string& samples) {
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), clip.SampleRate());
}

void ClipStream::Enqueue(unsigned buffer, bool loops) {
    if (!HasMore(loops)) return;
    // After the last piece `_position` equals the clip's length, and the remainder takes a looping
    // clip back to 0.
    _position %= _clip.SampleBytes();
    const std::string samples = _clip.ReadSamples(_position, PieceBytes);
    _position += samples.size();
    Fill(buffer, _clip, samples);
    alSourceQueueBuffers(_source, 1, &buffer);
}

}  // namespace engine
