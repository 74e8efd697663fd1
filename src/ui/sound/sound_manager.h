#pragma once

#include <unordered_map>

#include "frame/prelude.h"
#include "ui/sound/sound_fade_params.h"
#include "ui/sound/sound_id.h"

namespace sound {

class SoundProviderBase;
class SoundSettings;
class SoundSource;

/// Plays every effect and all music, with one source for each id. Before `Initialize` nothing plays.
///
///     SoundManager::Instance().Play(SoundId::Click);
class SoundManager final : public Component {
public:
    static SoundManager& Instance();

    Task<> Initialize();
    bool IsInited() const { return !_providers.empty(); }
    /// Mutes what the player's settings switch off.
    void InitSounds();

    /// An id starts at most once a frame. Music replaces whatever music plays.
    void Play(SoundId id);
    /// Plays an effect unless it is sounding already.
    void PlayFXForced(SoundId id);
    /// Interrupts the music, which the matching `PopMusic` starts again.
    void PushMusic(SoundId id);
    void PopMusic(SoundId id);
    void PlayFadeIn(SoundId id, SoundFadeParams fadeParams = SoundFadeParams::FadeIn());
    void PlayFadeOut(SoundId id, SoundFadeParams fadeParams = SoundFadeParams::FadeOut());
    Task<> PlayFadeOutAsync(SoundId id, SoundFadeParams fadeParams = SoundFadeParams::FadeOut());
    /// Fades all music out; nothing new starts.
    void PlayMusic(SoundFadeParams fadeParams);
    void StopAllOfType(SoundType type);

    /// A muted source plays on silently.
    void Mute(bool value, SoundType type);
    void SetMuteMusic(bool value) { Mute(value, SoundType::Music); }
    void SetMuteSfx(bool value) { Mute(value, SoundType::Sfx); }
    /// Mind that these two give the player's setting, where true means on.
    bool MuteMusic() const;
    bool MuteSfx() const;

    /// Both log an id that no table lists, and give nothing.
    Ref<SoundSource> GetSource(SoundId id);
    const SoundSettings* GetSoundSettings(SoundId id) const;

    /// Replaces a provider of the same id.
    void AddProvider(Owned<SoundProviderBase> provider);
    bool ProviderExists(std::string_view id) const;
    void RemoveProvider(std::string_view id);

private:
    /// The id's source, if there is one of that type and the manager is ready.
    Ref<SoundSource> FindSource(SoundId id, SoundType type);
    /// Gives the last id that it stopped.
    SoundId StopPlaying(SoundType type);
    void Start(SoundSource& source);

    std::unordered_map<SoundId, int> _soundFrames;
    OrderedMap<SoundId, Owned<SoundSource>> _sources;
    std::vector<Owned<SoundProviderBase>> _providers;
    std::vector<SoundId> _musicStack;
    ENGINE_FIELDS(SoundManager, Component)
};

}  // namespace sound
