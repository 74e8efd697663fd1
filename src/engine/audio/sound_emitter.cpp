/*
 * Turns the emitter's settings into voices on the current audio device. `_voice` belongs to the
 * clip started by `Play`, `_oneShots` to the sounds laid over it, oldest first. The setters store
 * their value and pass it on to both through `AdjustVoices`; without a device the value is merely
 * kept, and the next start picks it up.
 */
#include "engine/audio/sound_emitter.h"

#include <algorithm>

#include "engine/audio/sound_clip.h"
#include "engine/core/register.h"

namespace engine {

ENGINE_REGISTER(SoundEmitter)

void SoundEmitter::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    AdjustVoices();
}

void SoundEmitter::SetPitch(float pitch) {
    _pitch = pitch;
    AdjustVoices();
}

void SoundEmitter::SetLoop(bool loop) {
    _loop = loop;
    AdjustVoices();
}

void SoundEmitter::SetMuted(bool muted) {
    _muted = muted;
    AdjustVoices();
}

void SoundEmitter::Play() {
    AudioDevice* device = AudioDevice::Current();
    if (!device || !_clip || !IsActiveAndEnabled()) return;
    // The previous run is ended first, so that a second `Play` restarts the clip instead of
    // doubling it and losing track of the older voice.
    device->Stop(_voice);
    _voice = device->Start(_clip->Wave(), SettingsOf(_loop));
}

void SoundEmitter::PlayOneShot(const std::shared_ptr<SoundClip>& clip) {
    AudioDevice* device = AudioDevice::Current();
    if (!device || !clip || !IsActiveAndEnabled()) return;
    // Finished voices go before the count is taken, otherwise they would push out one that still
    // sounds.
    std::erase_if(_oneShots, [device](VoiceId voice) { return !device->IsPlaying(voice); });
    if (_oneShots.size() == MaxOneShots) {
        device->Stop(_oneShots.front());
        _oneShots.erase(_oneShots.begin());
    }
    _oneShots.push_back(device->Start(clip->Wave(), SettingsOf(false)));
}

void SoundEmitter::Stop() {
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    device->Stop(_voice);
    for (const VoiceId voice : _oneShots) device->Stop(voice);
}

bool SoundEmitter::IsPlaying() const {
    const AudioDevice* device = AudioDevice::Current();
    const auto sounds = [device](VoiceId voice) { return device && device->IsPlaying(voice); };
    return sounds(_voice) || std::ranges::any_of(_oneShots, sounds);
}

void SoundEmitter::AdjustVoices() {
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    // One-shots are given `false` whatever `_loop` says, so that `SetLoop` cannot make them
    // repeat.
    device->Adjust(_voice, SettingsOf(_loop));
    for (const VoiceId voice : _oneShots) device->Adjust(voice, SettingsOf(false));
}

}  // namespace engine
