#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

class SoundClip;

/// Plays clips, with no place in the world and regardless of the time scale. It is quiet until told to play, and
/// stops when it is disabled. Volume, mute and pitch reach whatever it is playing, one-shots included.
class SoundEmitter final : public Component {
public:
    /// More copies of one sound at a time would only be louder, so the oldest gives way.
    static constexpr size_t MaxOneShots = 4;

    const std::shared_ptr<SoundClip>& Clip() const { return _clip; }
    /// Takes effect at the next `Play`.
    void SetClip(std::shared_ptr<SoundClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _loop; }
    void SetLoop(bool loop);
    bool IsMuted() const { return _muted; }
    /// A muted sound runs on silently.
    void SetMuted(bool muted);

    /// Starts the clip from its beginning; without a clip nothing plays.
    void Play();
    /// Plays a clip once, over whatever is sounding.
    void PlayOneShot(const std::shared_ptr<SoundClip>& clip);
    /// Ends the clip and every one-shot.
    void Stop();
    /// True while the clip or a one-shot sounds.
    bool IsPlaying() const;

    void OnDisabled() override { Stop(); }

private:
    VoiceSettings SettingsOf(bool loop) const { return {_muted ? 0 : _volume, _pitch, loop}; }
    void AdjustVoices();

    std::shared_ptr<SoundClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _muted = false;
    VoiceId _voice = VoiceId::None;
    std::vector<VoiceId> _oneShots;
    ENGINE_FIELDS(SoundEmitter, Component, _clip, _volume, _pitch, _loop, _muted)
};

}  // namespace engine
