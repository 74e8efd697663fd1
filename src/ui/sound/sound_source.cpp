/*
 * Drives one emitter for one sound id. Clips are loaded when first needed, and each forced start
 * sets volume and pitch afresh before the sound overlaps itself or starts over. Fades write the
 * emitter's volume frame by frame until the end value is reached.
 */
#include "ui/sound/sound_source.h"

#include "engine/assets/load_asset.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/global_random.h"
#include "frame/utils/collection_extensions.h"

namespace sound {

SoundSource::SoundSource(SoundSettings settings, SceneObject& owner)
    : _audio(owner.Add<engine::SoundEmitter>()), _settings(std::move(settings)) {
    BelongTo(owner.Scope());
    _audio->SetLoop(Loop());
    _audio->SetVolume(_settings.Volume);
}

bool SoundSource::IsPlaying() const {
    return _audio->IsPlaying();
}

void SoundSource::Preload() {
    LoadAudioClip();
    engine::AudioDevice* device = engine::AudioDevice::Current();
    if (device && _audio->Clip()) device->Prepare(_audio->Clip()->Wave());
}

void SoundSource::PlayForced() {
    if (_settings.RandomizeReference()) {
        LoadRandomizedClips();
        _audio->SetClip(utils::ListExtensions::GetRandomItem(_randomizedClips));
    } else {
        LoadAudioClip();
    }
    // A sound with no clip reference ends here silently.
    if (!_audio->Clip()) return;

    _audio->SetVolume(_settings.Volume);  // a fade may have left it lower
    _audio->SetPitch(_settings.RandomizePitch()
                         ? engine::GlobalRandom::Range(_settings.RandomPitchMin(), _settings.RandomPitchMax())
                         : 1.f);
    if (OneShot()) {
        _audio->PlayOneShot(_audio->Clip());
    } else {
        _audio->Play();
    }
}

void SoundSource::Play() {
    if (!IsPlaying()) PlayForced();
}

Task<> SoundSource::PlayFadeIn(SoundFadeParams fadeParams) {
    // Must come before the fade, because it sets the full volume and would overwrite the fade's
    // start.
    PlayForced();
    return Fade(fadeParams);
}

Task<> SoundSource::PlayFadeOut(SoundFadeParams fadeParams) {
    if (!IsPlaying()) co_return;
    co_await Fade(fadeParams);
    Stop();
}

void SoundSource::Stop() {
    _audio->Stop();
}

void SoundSource::SetMute(bool value) {
    _audio->SetMuted(value);
}

void SoundSource::LoadAudioClip() {
    const AssetKey& reference = _settings.ClipReference();
    if (!_audio->Clip() && reference) _audio->SetClip(engine::LoadAsset<engine::SoundClip>(reference.Key));
}

void SoundSource::LoadRandomizedClips() {
    const auto& references = _settings.RandomReferences();
    // The size doubles as the index of the next reference, so the first call loads them all and
    // later calls load none.
    while (_randomizedClips.size() < references.size()) {
        _randomizedClips.push_back(engine::LoadAsset<engine::SoundClip>(references[_randomizedClips.size()].Key));
    }
}

Task<> SoundSource::Fade(SoundFadeParams fade) {
    // The ends are capped by the configured volume, not scaled: at volume 0.6, a fade from 0 to 1
    // runs from 0 to 0.6 and stands at 0.3 halfway.
    const float from = std::min(fade.Start, _settings.Volume);
    const float to = std::min(fade.End, _settings.Volume);
    const double began = Clock::PreciseNow();
    for (float progress = 0; progress < 1;) {
        // A duration of 0 jumps straight to the end value, without dividing by zero, and still
        // waits one frame.
        progress = fade.Duration > 0 ? static_cast<float>(Clock::PreciseNow() - began) / fade.Duration : 1.f;
        _audio->SetVolume(std::lerp(from, to, engine::Clamp01(progress)));
        co_await engine::NextFrame();
    }
}

}  // namespace sound
