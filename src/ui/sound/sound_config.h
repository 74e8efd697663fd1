#pragma once

#include <unordered_map>

#include "frame/prelude.h"
#include "ui/sound/sound_id.h"

namespace sound {

/// How one sound is played.
class SoundSettings final {
public:
    SoundId Id() const { return _id; }
    SoundType Type() const { return _type; }
    const AssetKey& ClipReference() const { return _reference; }
    /// Whether each play picks one of `RandomReferences` instead.
    bool RandomizeReference() const { return _randomizeReference; }
    const std::vector<AssetKey>& RandomReferences() const { return _randomReferences; }
    /// Such an effect starts over instead of overlapping itself.
    bool CantBeOneShot() const { return _cantBeOneShot; }
    bool RandomizePitch() const { return _randomizePitch; }
    float RandomPitchMin() const { return _randomPitchMin; }
    float RandomPitchMax() const { return _randomPitchMax; }

    /// Also the ceiling of its fades.
    float Volume = 1.f;

private:
    AssetKey _reference;
    std::vector<AssetKey> _randomReferences;
    SoundType _type = SoundType::Sfx;
    SoundId _id = SoundId::None;
    bool _cantBeOneShot = false;
    bool _randomizePitch = false;
    float _randomPitchMin = 1.f;
    float _randomPitchMax = 1.f;
    bool _randomizeReference = false;
    ENGINE_RECORD(SoundSettings, _reference, _randomReferences, _type, _id, _cantBeOneShot, _randomizePitch,
                  _randomPitchMin, _randomPitchMax, _randomizeReference, Volume)
};

/// A table of sounds.
class SoundConfig final {
public:
    /// Null for an id that it does not list.
    const SoundSettings* GetSoundSetting(SoundId id) const;

    /// Indexes the rows, and refuses an id that is listed twice.
    void OnFieldsSet();

private:
    std::vector<SoundSettings> _sounds;
    std::unordered_map<SoundId, std::size_t> _soundsDict;
    ENGINE_RECORD(SoundConfig, _sounds)
};

}  // namespace sound
