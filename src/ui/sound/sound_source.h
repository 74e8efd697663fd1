#pragma once

#include "ui/sound/sound_config.h"
#include "ui/sound/sound_fade_params.h"

namespace engine {
class SoundClip;
class SoundEmitter;
}  // namespace engine

namespace sound {

/// Plays one sound as its settings say: effects overlap or start over, and music loops. It keeps the clips it loads.
class SoundSource final : public Object {
public:
    SoundSource(SoundSettings settings, SceneObject& owner);

    SoundId Id() const { return _settings.Id(); }
    SoundType Type() const { return _settings.Type(); }
    bool OneShot() const { return Type() == SoundType::Sfx && !_settings.CantBeOneShot(); }
    bool Loop() const { return Type() == SoundType::Music; }
    bool IsPlaying() const;
    const engine::SoundEmitter& Emitter() const { return *_audio; }

    /// Readies the clip now, so that its first play causes no hitch.
    void Preload();
    void PlayForced();
    /// Does nothing while it sounds.
    void Play();
    Task<> PlayFadeIn(SoundFadeParams fadeParams);
    /// Stops at the end of the fade.
    Task<> PlayFadeOut(SoundFadeParams fadeParams);
    void Stop();
    void SetMute(bool value);

private:
    void LoadAudioClip();
    void LoadRandomizedClips();
    Task<> Fade(SoundFadeParams fade);

    Ref<engine::SoundEmitter> _audio;
    SoundSettings _settings;
    std::vector<std::shared_ptr<engine::SoundClip>> _randomizedClips;
};

}  // namespace sound
